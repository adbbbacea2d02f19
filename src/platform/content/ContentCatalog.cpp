#include "platform/content/ContentCatalog.h"

#include <boost/json.hpp>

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
    const ContentBundleInfo* named = nullptr;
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
        // Assets come grouped by bundle: the bundle of the asset before answers most without a walk of the list.
        if (!named || asset.Bundle != named->Name) {
            named = catalog.FindBundle(asset.Bundle);
            if (!named) {
                error = "asset '" + asset.Key + "' names the unknown bundle '" + asset.Bundle + "'";
                return std::nullopt;
            }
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
