#include "platform/content/ContentCatalog.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace VMR::Platform {

namespace json = boost::json;

namespace {

bool ReadText(const json::object& object, std::string_view name, std::string& out, std::string& error) {
    const json::value* value = object.if_contains(name);
    if (!value || !value->is_string()) {
        error = "'" + std::string(name) + "' is missing or not a text";
        return false;
    }
    out = std::string(value->as_string());
    return true;
}

// False when the value is no text.
bool AssignText(const json::value& value, std::string& out) {
    const json::string* text = value.if_string();
    if (text) out.assign(text->data(), text->size());
    return text != nullptr;
}

bool ReadTexts(const json::object& object, std::string_view name, std::vector<std::string>& out, std::string& error) {
    const json::value* value = object.if_contains(name);
    if (!value) return true;
    if (!value->is_array()) {
        error = "'" + std::string(name) + "' is not a list";
        return false;
    }
    for (const json::value& item : value->as_array()) {
        if (!item.is_string()) {
            error = "'" + std::string(name) + "' holds something other than texts";
            return false;
        }
        out.emplace_back(item.as_string());
    }
    return true;
}

bool IsHexDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The catalogue's own grammar, followed event by event into its lists: whatever the tree's reading treats
// in a way of its own (a member or list given twice, of which the tree keeps the last; anything missing,
// mistyped or malformed, with the tree's error) stops this reading, and the tree decides.
struct DirectReader {
    static constexpr std::size_t max_object_size = json::object::max_size();
    static constexpr std::size_t max_array_size = json::array::max_size();
    static constexpr std::size_t max_key_size = json::string::max_size();
    static constexpr std::size_t max_string_size = json::string::max_size();

    enum class Level : uint8_t { Document, Root, Bundles, Bundle, Texts, Assets, Asset };
    // The members read; any other is skipped.
    enum Member : uint32_t { NAME = 1, FILE = 2, SHA256 = 4, BYTES = 8, LABELS = 16, DEPENDENCIES = 32, KEY = 64, TYPE = 128, OF_BUNDLE = 256, OTHER = 0 };
    static constexpr uint32_t BUNDLE_NEEDS = NAME | FILE | SHA256 | BYTES;
    static constexpr uint32_t ASSET_NEEDS = KEY | TYPE | OF_BUNDLE;

    ContentCatalog* Catalog = nullptr;
    bool Done = false;
    Level Levels[5] = {Level::Document};
    int Top = 0;
    size_t Skip = 0;
    std::string Part;
    // At the top: 1 for the bundles' list next, 2 for the assets', 0 for a member nobody reads.
    int NextList = 0;
    int SeenLists = 0;
    Member Next = OTHER;
    uint32_t Seen = 0;

    bool Fail(boost::system::error_code& ec) {
        ec = json::error::syntax;
        return false;
    }

    static Member OfBundle(std::string_view name) {
        if (name == "name") return NAME;
        if (name == "file") return FILE;
        if (name == "sha256") return SHA256;
        if (name == "bytes") return BYTES;
        if (name == "labels") return LABELS;
        if (name == "dependencies") return DEPENDENCIES;
        return OTHER;
    }
    static Member OfAsset(std::string_view name) {
        if (name == "key") return KEY;
        if (name == "type") return TYPE;
        if (name == "bundle") return OF_BUNDLE;
        return OTHER;
    }

    bool Begin(bool object, boost::system::error_code& ec) {
        if (Skip > 0) {
            ++Skip;
            return true;
        }
        switch (Levels[Top]) {
            case Level::Document:
                if (!object) return Fail(ec);
                Levels[++Top] = Level::Root;
                return true;
            case Level::Root:
                if (NextList == 0) {
                    Skip = 1;
                    return true;
                }
                if (object) return Fail(ec);
                Levels[++Top] = NextList == 1 ? Level::Bundles : Level::Assets;
                return true;
            case Level::Bundles:
            case Level::Assets:
                if (!object) return Fail(ec);
                if (Levels[Top] == Level::Bundles)
                    Catalog->Bundles.emplace_back();
                else
                    Catalog->Assets.emplace_back();
                Seen = 0;
                Levels[Top + 1] = Levels[Top] == Level::Bundles ? Level::Bundle : Level::Asset;
                ++Top;
                return true;
            case Level::Bundle:
                if (Next == LABELS || Next == DEPENDENCIES) {
                    if (object) return Fail(ec);
                    Levels[++Top] = Level::Texts;
                    return true;
                }
                if (Next != OTHER) return Fail(ec);
                Skip = 1;
                return true;
            case Level::Asset:
                if (Next != OTHER) return Fail(ec);
                Skip = 1;
                return true;
            case Level::Texts:
                return Fail(ec);
        }
        return Fail(ec);
    }

    bool End(boost::system::error_code& ec) {
        if (Skip > 0) {
            --Skip;
            return true;
        }
        switch (Levels[Top--]) {
            case Level::Root:
                if (SeenLists != 3) return Fail(ec);
                Done = true;
                return true;
            case Level::Bundle:
                return (Seen & BUNDLE_NEEDS) == BUNDLE_NEEDS ? true : Fail(ec);
            case Level::Asset:
                return (Seen & ASSET_NEEDS) == ASSET_NEEDS ? true : Fail(ec);
            default:
                return true;
        }
    }

    bool Key(std::string_view name, boost::system::error_code& ec) {
        if (Skip > 0) return true;
        switch (Levels[Top]) {
            case Level::Root: {
                NextList = name == "bundles" ? 1 : name == "assets" ? 2 : 0;
                if (NextList != 0 && (SeenLists & NextList)) return Fail(ec);
                SeenLists |= NextList;
                return true;
            }
            case Level::Bundle:
            case Level::Asset:
                Next = Levels[Top] == Level::Bundle ? OfBundle(name) : OfAsset(name);
                if (Seen & Next) return Fail(ec);
                Seen |= Next;
                return true;
            default:
                return Fail(ec);
        }
    }

    bool Text(std::string_view text, boost::system::error_code& ec) {
        if (Skip > 0) return true;
        switch (Levels[Top]) {
            case Level::Root:
                return NextList == 0 ? true : Fail(ec);
            case Level::Bundle: {
                ContentBundleInfo& bundle = Catalog->Bundles.back();
                std::string* field = Next == NAME ? &bundle.Name : Next == FILE ? &bundle.File : Next == SHA256 ? &bundle.Sha256 : nullptr;
                if (field) field->assign(text.data(), text.size());
                return field || Next == OTHER ? true : Fail(ec);
            }
            case Level::Asset: {
                ContentAssetInfo& asset = Catalog->Assets.back();
                std::string* field = Next == KEY ? &asset.Key : Next == TYPE ? &asset.Type : Next == OF_BUNDLE ? &asset.Bundle : nullptr;
                if (field) field->assign(text.data(), text.size());
                return field || Next == OTHER ? true : Fail(ec);
            }
            case Level::Texts: {
                ContentBundleInfo& bundle = Catalog->Bundles.back();
                (Next == LABELS ? bundle.Labels : bundle.Dependencies).emplace_back(text);
                return true;
            }
            default:
                return Fail(ec);
        }
    }

    // A number, a true, a false or a null: read only as a bundle's size, a whole number not below zero.
    bool Scalar(std::optional<int64_t> size, boost::system::error_code& ec) {
        if (Skip > 0) return true;
        switch (Levels[Top]) {
            case Level::Root:
                return NextList == 0 ? true : Fail(ec);
            case Level::Bundle:
                if (Next == BYTES && size && *size >= 0) {
                    Catalog->Bundles.back().Bytes = *size;
                    return true;
                }
                return Next == OTHER ? true : Fail(ec);
            case Level::Asset:
                return Next == OTHER ? true : Fail(ec);
            default:
                return Fail(ec);
        }
    }

    std::string_view Whole(json::string_view last) {
        if (Part.empty()) return std::string_view(last.data(), last.size());
        Part.append(last.data(), last.size());
        return Part;
    }

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }
    bool on_object_begin(boost::system::error_code& ec) { return Begin(true, ec); }
    bool on_object_end(std::size_t, boost::system::error_code& ec) { return End(ec); }
    bool on_array_begin(boost::system::error_code& ec) { return Begin(false, ec); }
    bool on_array_end(std::size_t, boost::system::error_code& ec) { return End(ec); }
    bool on_key_part(json::string_view s, std::size_t, boost::system::error_code&) {
        if (Skip == 0) Part.append(s.data(), s.size());
        return true;
    }
    bool on_key(json::string_view s, std::size_t, boost::system::error_code& ec) {
        const bool ok = Key(Whole(s), ec);
        Part.clear();
        return ok;
    }
    bool on_string_part(json::string_view s, std::size_t, boost::system::error_code&) {
        if (Skip == 0) Part.append(s.data(), s.size());
        return true;
    }
    bool on_string(json::string_view s, std::size_t, boost::system::error_code& ec) {
        const bool ok = Text(Whole(s), ec);
        Part.clear();
        return ok;
    }
    bool on_number_part(json::string_view, boost::system::error_code&) { return true; }
    bool on_int64(int64_t i, json::string_view, boost::system::error_code& ec) { return Scalar(i, ec); }
    bool on_uint64(uint64_t, json::string_view, boost::system::error_code& ec) { return Scalar(std::nullopt, ec); }
    bool on_double(double, json::string_view, boost::system::error_code& ec) { return Scalar(std::nullopt, ec); }
    bool on_bool(bool, boost::system::error_code& ec) { return Scalar(std::nullopt, ec); }
    bool on_null(boost::system::error_code& ec) { return Scalar(std::nullopt, ec); }
    bool on_comment_part(json::string_view, boost::system::error_code& ec) { return Fail(ec); }
    bool on_comment(json::string_view, boost::system::error_code& ec) { return Fail(ec); }
};

// The catalogue read straight from its text and checked as the tree's reading checks it; none when anything
// is off, which the tree's reading then tells.
std::optional<ContentCatalog> ReadDirectly(std::string_view text) {
    ContentCatalog catalog;
    // An asset opens one of the braces and takes 30 characters at the least.
    const auto braces = static_cast<size_t>(std::count(text.begin(), text.end(), '{'));
    catalog.Assets.reserve(std::min(braces, text.size() / 30 + 1));
    json::basic_parser<DirectReader> parser{json::parse_options{}};
    parser.handler().Catalog = &catalog;
    boost::system::error_code ec;
    const size_t consumed = parser.write_some(false, text.data(), text.size(), ec);
    if (ec || consumed != text.size() || !parser.handler().Done) return std::nullopt;
    std::unordered_set<std::string_view> names;
    for (const ContentBundleInfo& bundle : catalog.Bundles)
        if (!IsHexDigest(bundle.Sha256) || !names.insert(bundle.Name).second) return std::nullopt;
    for (const ContentBundleInfo& bundle : catalog.Bundles)
        for (const std::string& dependency : bundle.Dependencies)
            if (!names.contains(dependency)) return std::nullopt;
    for (const ContentAssetInfo& asset : catalog.Assets)
        if (!names.contains(asset.Bundle)) return std::nullopt;
    if (catalog.Assets.capacity() > catalog.Assets.size() + catalog.Assets.size() / 4) catalog.Assets.shrink_to_fit();
    return catalog;
}

}  // namespace

bool ContentBundleInfo::HasLabel(std::string_view label) const {
    return std::find(Labels.begin(), Labels.end(), label) != Labels.end();
}

bool ContentCatalog::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

std::optional<ContentCatalog> ContentCatalog::Parse(std::string_view text, std::string& error) {
    // Nearly every catalogue is read straight from its text; the tree reads the odd ones.
    if (auto direct = ReadDirectly(text)) return direct;
    boost::system::error_code ec;
    // The tree lives only while the catalogue is read from it: one block, freed at once.
    json::monotonic_resource tree(text.size() * 4);
    const json::value root = json::parse(text, ec, &tree);
    if (ec) {
        error = "not JSON: " + ec.message();
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const json::object& object = root.as_object();
    const json::value* bundles = object.if_contains("bundles");
    const json::value* assets = object.if_contains("assets");
    if (!bundles || !bundles->is_array() || !assets || !assets->is_array()) {
        error = "'bundles' and 'assets' must be lists";
        return std::nullopt;
    }
    ContentCatalog catalog;
    catalog.Bundles.reserve(bundles->as_array().size());
    catalog.Assets.reserve(assets->as_array().size());
    for (const json::value& item : bundles->as_array()) {
        if (!item.is_object()) {
            error = "a bundle is not an object";
            return std::nullopt;
        }
        const json::object& entry = item.as_object();
        ContentBundleInfo bundle;
        if (!ReadText(entry, "name", bundle.Name, error) || !ReadText(entry, "file", bundle.File, error) ||
            !ReadText(entry, "sha256", bundle.Sha256, error) || !ReadTexts(entry, "labels", bundle.Labels, error) ||
            !ReadTexts(entry, "dependencies", bundle.Dependencies, error)) {
            return std::nullopt;
        }
        const json::value* bytes = entry.if_contains("bytes");
        if (!bytes || !bytes->is_int64() || bytes->as_int64() < 0) {
            error = "bundle '" + bundle.Name + "' has no valid 'bytes'";
            return std::nullopt;
        }
        bundle.Bytes = bytes->as_int64();
        if (!IsHexDigest(bundle.Sha256)) {
            error = "bundle '" + bundle.Name + "' has no valid 'sha256'";
            return std::nullopt;
        }
        if (catalog.FindBundle(bundle.Name)) {
            error = "bundle '" + bundle.Name + "' is listed twice";
            return std::nullopt;
        }
        catalog.Bundles.push_back(std::move(bundle));
    }
    for (const ContentBundleInfo& bundle : catalog.Bundles) {
        for (const std::string& dependency : bundle.Dependencies) {
            if (!catalog.FindBundle(dependency)) {
                error = "bundle '" + bundle.Name + "' depends on the unknown bundle '" + dependency + "'";
                return std::nullopt;
            }
        }
    }
    for (const json::value& item : assets->as_array()) {
        if (!item.is_object()) {
            error = "an asset is not an object";
            return std::nullopt;
        }
        // One pass over the asset's members: a catalogue lists thousands of assets of three members each.
        ContentAssetInfo asset;
        bool key = false;
        bool type = false;
        bool bundle = false;
        for (const json::key_value_pair& member : item.as_object()) {
            const std::string_view name = member.key();
            if (name == "key")
                key = AssignText(member.value(), asset.Key);
            else if (name == "type")
                type = AssignText(member.value(), asset.Type);
            else if (name == "bundle")
                bundle = AssignText(member.value(), asset.Bundle);
        }
        if (!key || !type || !bundle) {
            error = "'" + std::string(!key ? "key" : !type ? "type" : "bundle") + "' is missing or not a text";
            return std::nullopt;
        }
        if (!catalog.FindBundle(asset.Bundle)) {
            error = "asset '" + asset.Key + "' names the unknown bundle '" + asset.Bundle + "'";
            return std::nullopt;
        }
        catalog.Assets.push_back(std::move(asset));
    }
    return catalog;
}

std::string ContentCatalog::ToJson() const {
    json::array bundles;
    for (const ContentBundleInfo& bundle : Bundles) {
        json::array labels(bundle.Labels.begin(), bundle.Labels.end());
        json::array dependencies(bundle.Dependencies.begin(), bundle.Dependencies.end());
        bundles.push_back(json::object{{"name", bundle.Name},
                                       {"file", bundle.File},
                                       {"bytes", bundle.Bytes},
                                       {"sha256", bundle.Sha256},
                                       {"labels", std::move(labels)},
                                       {"dependencies", std::move(dependencies)}});
    }
    json::array assets;
    for (const ContentAssetInfo& asset : Assets)
        assets.push_back(json::object{{"key", asset.Key}, {"type", asset.Type}, {"bundle", asset.Bundle}});
    return json::serialize(json::object{{"bundles", std::move(bundles)}, {"assets", std::move(assets)}});
}

const ContentBundleInfo* ContentCatalog::FindBundle(std::string_view name) const {
    for (const ContentBundleInfo& bundle : Bundles)
        if (bundle.Name == name) return &bundle;
    return nullptr;
}

bool ContentCatalog::HasLabel(std::string_view label) const {
    return std::any_of(Bundles.begin(), Bundles.end(), [label](const ContentBundleInfo& bundle) { return bundle.HasLabel(label); });
}

std::vector<const ContentBundleInfo*> ContentCatalog::BundlesOfLabel(std::string_view label) const {
    return BundlesOfLabels({std::string(label)});
}

std::vector<const ContentBundleInfo*> ContentCatalog::BundlesOfLabels(const std::vector<std::string>& labels) const {
    std::vector<const ContentBundleInfo*> found;
    std::unordered_set<std::string> seen;
    std::function<void(const ContentBundleInfo&)> visit = [&](const ContentBundleInfo& bundle) {
        if (!seen.insert(bundle.Name).second) return;
        found.push_back(&bundle);
        for (const std::string& dependency : bundle.Dependencies)
            if (const ContentBundleInfo* next = FindBundle(dependency)) visit(*next);
    };
    for (const std::string& label : labels)
        for (const ContentBundleInfo& bundle : Bundles)
            if (bundle.HasLabel(label)) visit(bundle);
    return found;
}

std::vector<const ContentBundleInfo*> ContentCatalog::WithDependencies(const ContentBundleInfo& bundle) const {
    std::vector<const ContentBundleInfo*> found;
    std::unordered_set<std::string> seen;
    std::function<void(const ContentBundleInfo&)> visit = [&](const ContentBundleInfo& current) {
        if (!seen.insert(current.Name).second) return;
        found.push_back(&current);
        for (const std::string& dependency : current.Dependencies)
            if (const ContentBundleInfo* next = FindBundle(dependency)) visit(*next);
    };
    visit(bundle);
    return found;
}

}  // namespace VMR::Platform
