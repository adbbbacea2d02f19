/*
 * Turns catalogue text into records and back, and works out which bundles a label or a bundle
 * needs. Parse feeds the text to Boost.JSON, whose events fill a handler's records and, beside
 * them, notes on what kind of value came; the checks run only after the syntax has passed, so a
 * syntax error wins over a wrong member. The handler finds its place from the latest key and a
 * stack of open objects and arrays. A record and its note share one index. Lookups return pointers
 * into the catalogue's own Bundles, which hold only until that list changes.
 */
#include "platform/content/ContentCatalog.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <cstring>

namespace VMR::Platform {

namespace json = boost::json;

namespace {

// A SHA-256 digest is 32 bytes, so 64 hex digits. Upper-case digits are refused, which leaves one
// spelling per digest.
bool IsHexDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// How a member was last seen: a repeated member counts as its last occurrence, as in a parsed tree.
enum class Seen : std::uint8_t { Missing, Good, Bad };
// A list of texts: Bad is a list holding something else, NotList any other value.
enum class ListSeen : std::uint8_t { Missing, Good, Bad, NotList };

// What the text held for the bundle at the same index in Catalog.Bundles. The record alone can't
// tell a missing "bytes" from a 0, or missing "labels" from an empty list.
struct BundleSeen {
    // False for an item such as the 5 in "bundles": [5]; the fields below then stay Missing and
    // Parse stops before reading them.
    bool Object = true;
    Seen Name = Seen::Missing;
    Seen File = Seen::Missing;
    Seen Sha256 = Seen::Missing;
    Seen Bytes = Seen::Missing;
    ListSeen Labels = ListSeen::Missing;
    ListSeen Dependencies = ListSeen::Missing;
};

// The same notes for the asset at the same index in Catalog.Assets.
struct AssetSeen {
    bool Object = true;
    Seen Key = Seen::Missing;
    Seen Type = Seen::Missing;
    Seen Bundle = Seen::Missing;
};

// Reads the catalogue straight into its records while Boost.JSON checks the syntax: no tree is built. What
// each member held is noted, and the checks run once the text is known to be JSON, in the order a walk of
// its tree would make them: a document gives the catalogue, or the first error, that the walk would give.
class CatalogHandler {
public:
    // Boost.JSON's parser requires these four limits of its handler and reports an error when the
    // text exceeds one. They are those of its own containers.
    static constexpr std::size_t max_object_size = json::object::max_size();
    static constexpr std::size_t max_array_size = json::array::max_size();
    static constexpr std::size_t max_key_size = json::string::max_size();
    static constexpr std::size_t max_string_size = json::string::max_size();

    // Where the next value goes.
    enum class Slot : std::uint8_t {
        // Ignore takes the value of a member whose name is not known here. ListItem serves labels
        // and dependencies alike; the open frame tells which list it is.
        Ignore, Root, Bundles, Assets, Bundle, Asset,
        Name, File, Sha256, Bytes, Labels, Dependencies, ListItem,
        Key, Type, AssetBundle,
    };
    // What an open object or array is.
    enum class Frame : std::uint8_t {
        // Skip is an object or array whose contents don't matter: an unknown member's, or one
        // standing where another kind was expected.
        Skip, Root, BundleList, AssetList, BundleObject, AssetObject, LabelList, DependencyList,
    };

    ContentCatalog Catalog;
    // Grows and is cleared together with Catalog.Bundles, as AssetsSeen is with Catalog.Assets;
    // Parse reads both by one index.
    std::vector<BundleSeen> BundlesSeen;
    std::vector<AssetSeen> AssetsSeen;
    bool RootObject = false;
    // Tells about the list itself, not its items: Good as soon as its array opens, even if it
    // stays empty.
    ListSeen BundlesList = ListSeen::Missing;
    ListSeen AssetsList = ListSeen::Missing;

    bool on_document_begin(json::error_code&) {
        // No key comes before the outermost value, so its slot is set here.
        _slot = Slot::Root;
        return true;
    }
    bool on_document_end(json::error_code&) { return true; }

    bool on_object_begin(json::error_code&) {
        Frame frame = Frame::Skip;
        // Next() must be asked before the push below, while the top of the stack is still the
        // object or array that holds this one.
        switch (Next()) {
            case Slot::Root:
                RootObject = true;
                frame = Frame::Root;
                break;
            case Slot::Bundle:
                // The members that follow write to back(), so the record has to exist before the
                // first key.
                Catalog.Bundles.emplace_back();
                BundlesSeen.emplace_back();
                frame = Frame::BundleObject;
                break;
            case Slot::Asset:
                Catalog.Assets.emplace_back();
                AssetsSeen.emplace_back();
                frame = Frame::AssetObject;
                break;
            default: WrongKind(); break;
        }
        // Pushed for skipped objects too, so that pushes and pops pair up. Pushed last because
        // WrongKind() asks Next() again: with Skip already on top, "name": {} would be taken for
        // an ignored value and Name would not become Bad.
        _frames.push_back(frame);
        return true;
    }
    bool on_object_end(std::size_t, json::error_code&) {
        // Uncovers the enclosing frame: after a bundle closes, the list is on top again and the
        // next value starts another bundle.
        _frames.pop_back();
        return true;
    }

    bool on_array_begin(json::error_code&) {
        Frame frame = Frame::Skip;
        switch (Next()) {
            case Slot::Bundles:
                // Matters when "bundles" is repeated: the last list replaces the earlier one along
                // with its notes, instead of adding to it.
                Catalog.Bundles.clear();
                BundlesSeen.clear();
                BundlesList = ListSeen::Good;
                frame = Frame::BundleList;
                break;
            case Slot::Assets:
                Catalog.Assets.clear();
                AssetsSeen.clear();
                AssetsList = ListSeen::Good;
                frame = Frame::AssetList;
                break;
            case Slot::Labels:
                Catalog.Bundles.back().Labels.clear();
                // Resets a Bad or NotList left by an earlier "labels" of the same bundle. Text
                // items leave the note alone, so one wrong item marks the list whatever follows
                // it.
                BundlesSeen.back().Labels = ListSeen::Good;
                frame = Frame::LabelList;
                break;
            case Slot::Dependencies:
                Catalog.Bundles.back().Dependencies.clear();
                BundlesSeen.back().Dependencies = ListSeen::Good;
                frame = Frame::DependencyList;
                break;
            default: WrongKind(); break;
        }
        _frames.push_back(frame);
        return true;
    }
    bool on_array_end(std::size_t, json::error_code&) {
        _frames.pop_back();
        return true;
    }

    // Keeps a piece of a key until on_key brings the last one.
    bool on_key_part(json::string_view s, std::size_t, json::error_code&) {
        _part.append(s.data(), s.size());
        return true;
    }
    bool on_key(json::string_view s, std::size_t, json::error_code&) {
        const std::string_view key = Whole(s);
        // The same word means different things by frame: "bundles" counts only in the outermost
        // object, "bundle" only in an asset.
        switch (_frames.back()) {
            case Frame::Root:
                _slot = Is(key, "bundles") ? Slot::Bundles : Is(key, "assets") ? Slot::Assets : Slot::Ignore;
                break;
            case Frame::BundleObject:
                _slot = Is(key, "name")           ? Slot::Name
                        : Is(key, "file")         ? Slot::File
                        : Is(key, "sha256")       ? Slot::Sha256
                        : Is(key, "bytes")        ? Slot::Bytes
                        : Is(key, "labels")       ? Slot::Labels
                        : Is(key, "dependencies") ? Slot::Dependencies
                                                  : Slot::Ignore;
                break;
            case Frame::AssetObject:
                _slot = Is(key, "key")      ? Slot::Key
                        : Is(key, "type")   ? Slot::Type
                        : Is(key, "bundle") ? Slot::AssetBundle
                                            : Slot::Ignore;
                break;
            // Keys inside skipped objects lead nowhere, so a "name" nested in an unknown member
            // can't reach a bundle.
            default: _slot = Slot::Ignore; break;
        }
        // Only now, as `key` may point into _part. Left uncleared, the pieces of this key would
        // end up in front of the next text.
        _part.clear();
        return true;
    }

    bool on_string_part(json::string_view s, std::size_t, json::error_code&) {
        _part.append(s.data(), s.size());
        return true;
    }
    bool on_string(json::string_view s, std::size_t, json::error_code&) {
        const std::string_view text = Whole(s);
        // Slots that expect a text store it; a text in another known slot, such as "bytes": "12",
        // goes to WrongKind(). back() is the open record, since these slots arise only inside one.
        switch (Next()) {
            case Slot::Name: Assign(Catalog.Bundles.back().Name, BundlesSeen.back().Name, text); break;
            case Slot::File: Assign(Catalog.Bundles.back().File, BundlesSeen.back().File, text); break;
            case Slot::Sha256: Assign(Catalog.Bundles.back().Sha256, BundlesSeen.back().Sha256, text); break;
            case Slot::Key: Assign(Catalog.Assets.back().Key, AssetsSeen.back().Key, text); break;
            case Slot::Type: Assign(Catalog.Assets.back().Type, AssetsSeen.back().Type, text); break;
            case Slot::AssetBundle:
                Assign(Catalog.Assets.back().Bundle, AssetsSeen.back().Bundle, text);
                break;
            case Slot::ListItem:
                if (_frames.back() == Frame::LabelList) Catalog.Bundles.back().Labels.emplace_back(text);
                else Catalog.Bundles.back().Dependencies.emplace_back(text);
                break;
            default: WrongKind(); break;
        }
        // Done for ignored texts as well, because their pieces were gathered too.
        _part.clear();
        return true;
    }

    // Nothing to gather: the number events bring the finished value.
    bool on_number_part(json::string_view, json::error_code&) { return true; }
    bool on_int64(std::int64_t i, json::string_view, json::error_code&) {
        if (Next() == Slot::Bytes) {
            // A negative number is stored as it is; Parse refuses it later, so that its error
            // comes in the right order.
            Catalog.Bundles.back().Bytes = i;
            BundlesSeen.back().Bytes = Seen::Good;
        } else {
            WrongKind();
        }
        return true;
    }
    // Boost.JSON calls this for whole numbers above the int64_t range, such as
    // 9223372036854775808, so as "bytes" they count as Bad.
    bool on_uint64(std::uint64_t, json::string_view, json::error_code&) { return WrongKind(); }
    // Covers numbers written with a fraction or an exponent: "bytes": 1e3 is refused though its
    // value is whole.
    bool on_double(double, json::string_view, json::error_code&) { return WrongKind(); }
    bool on_bool(bool, json::error_code&) { return WrongKind(); }
    bool on_null(json::error_code&) { return WrongKind(); }
    // The parser's interface asks for the comment events; the default options Parse uses do not
    // allow comments.
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }

private:
    // The slot of the value now starting: an array's items take the array's, an object's member its key's.
    Slot Next() const {
        // The stack is empty only around the outermost value, where _slot is still Root.
        if (_frames.empty()) return _slot;
        switch (_frames.back()) {
            case Frame::BundleList: return Slot::Bundle;
            case Frame::AssetList: return Slot::Asset;
            case Frame::LabelList:
            case Frame::DependencyList: return Slot::ListItem;
            case Frame::Skip: return Slot::Ignore;
            // In the outermost object, a bundle or an asset, the latest key decides.
            default: return _slot;
        }
    }

    // Records start empty, and appending to an empty text is much cheaper than a general assignment.
    static void Assign(std::string& out, Seen& seen, std::string_view text) {
        // The text is not empty when a member is repeated, as in "name": "a", "name": "b"; assign
        // then leaves "b", not "ab".
        if (out.empty()) out.append(text.data(), text.size());
        else out.assign(text.data(), text.size());
        seen = Seen::Good;
    }

    // A constant-length compare, which the compiler does in a load or two instead of a call.
    template <std::size_t N>
    static bool Is(std::string_view key, const char (&word)[N]) {
        // N counts the literal's closing zero, so "key" has N = 4 and three characters are
        // compared. The size test comes first and keeps memcmp within the key.
        return key.size() == N - 1 && std::memcmp(key.data(), word, N - 1) == 0;
    }

    // The text of a key or string given in parts (one with escapes, or a long one).
    std::string_view Whole(json::string_view last) {
        // A text that came in one piece is viewed where it lies, without a copy. Either view must
        // be used before _part is cleared.
        if (_part.empty()) return {last.data(), last.size()};
        _part.append(last.data(), last.size());
        return _part;
    }

    // A value of the wrong kind for its slot (or for no slot): noted for the checks. The contents of an
    // object or array are then skipped.
    bool WrongKind() {
        // For an object or array this runs before its frame is pushed, so Next() gives the same
        // slot its caller saw.
        switch (Next()) {
            case Slot::Root: RootObject = false; break;
            case Slot::Bundles:
                // A repeated member may follow a good list: "bundles": [...], "bundles": 5 must
                // end as NotList with no records left.
                Catalog.Bundles.clear();
                BundlesSeen.clear();
                BundlesList = ListSeen::NotList;
                break;
            case Slot::Assets:
                Catalog.Assets.clear();
                AssetsSeen.clear();
                AssetsList = ListSeen::NotList;
                break;
            case Slot::Bundle:
                // An empty record is added even for an item that is no object, so that records and
                // notes keep the same indices and Parse reports the item at its place in the list.
                Catalog.Bundles.emplace_back();
                BundlesSeen.emplace_back().Object = false;
                break;
            case Slot::Asset:
                Catalog.Assets.emplace_back();
                AssetsSeen.emplace_back().Object = false;
                break;
            case Slot::Name: BundlesSeen.back().Name = Seen::Bad; break;
            case Slot::File: BundlesSeen.back().File = Seen::Bad; break;
            case Slot::Sha256: BundlesSeen.back().Sha256 = Seen::Bad; break;
            case Slot::Bytes: BundlesSeen.back().Bytes = Seen::Bad; break;
            case Slot::Labels:
                Catalog.Bundles.back().Labels.clear();
                BundlesSeen.back().Labels = ListSeen::NotList;
                break;
            case Slot::Dependencies:
                Catalog.Bundles.back().Dependencies.clear();
                BundlesSeen.back().Dependencies = ListSeen::NotList;
                break;
            case Slot::ListItem:
                (_frames.back() == Frame::LabelList ? BundlesSeen.back().Labels
                                                    : BundlesSeen.back().Dependencies) = ListSeen::Bad;
                break;
            case Slot::Key: AssetsSeen.back().Key = Seen::Bad; break;
            case Slot::Type: AssetsSeen.back().Type = Seen::Bad; break;
            case Slot::AssetBundle: AssetsSeen.back().Bundle = Seen::Bad; break;
            case Slot::Ignore: break;
        }
        return true;
    }

    // Set by the latest key, and read only where the open frame doesn't fix the slot by itself.
    Slot _slot = Slot::Root;
    // The open objects and arrays, outermost first.
    std::vector<Frame> _frames;
    // Pieces of the key or text being read; empty between values.
    std::string _part;
};

// A missing list passes, which makes "labels" and "dependencies" optional: the record keeps its
// empty list.
bool CheckList(ListSeen seen, std::string_view name, std::string& error) {
    if (seen == ListSeen::NotList) error = "'" + std::string(name) + "' is not a list";
    else if (seen == ListSeen::Bad) error = "'" + std::string(name) + "' holds something other than texts";
    else return true;
    return false;
}

// Good means that a text was there, even an empty one.
bool CheckText(Seen seen, std::string_view name, std::string& error) {
    if (seen == Seen::Good) return true;
    error = "'" + std::string(name) + "' is missing or not a text";
    return false;
}

// A catalogue holds a few dozen bundles: the list found so far tells what was seen, by name, without a set.
// Adds the bundle and then what it depends on, depth first, each name once.
void Visit(const ContentCatalog& catalog, const ContentBundleInfo& bundle,
           std::vector<const ContentBundleInfo*>& found) {
    // Also ends cycles: if a needs b and b needs a, visiting a adds a, then b, and the second
    // visit to a returns here.
    for (const ContentBundleInfo* seen : found)
        if (seen->Name == bundle.Name) return;
    // Added before its dependencies are visited, or a cycle would never end. So a bundle stands
    // before what it pulls in: with a on b and c, and b on c, the order is a, b, c.
    found.push_back(&bundle);
    for (const std::string& dependency : bundle.Dependencies)
        if (const ContentBundleInfo* next = catalog.FindBundle(dependency)) Visit(catalog, *next, found);
}

}  // namespace

bool ContentBundleInfo::HasLabel(std::string_view label) const {
    return std::find(Labels.begin(), Labels.end(), label) != Labels.end();
}

// Letters are the ASCII ones, whatever the locale, and a slash, a space or a byte of a longer
// UTF-8 character fails. 200 characters pass, 201 do not.
bool ContentCatalog::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

std::optional<ContentCatalog> ContentCatalog::Parse(std::string_view text, std::string& error) {
    json::basic_parser<CatalogHandler> parser(json::parse_options{});
    // An asset takes some seventy bytes of text: room for them all at once, instead of moving them as the
    // list grows.
    parser.handler().Catalog.Assets.reserve(text.size() / 64);
    parser.handler().AssetsSeen.reserve(text.size() / 64);
    json::error_code ec;
    // false says that no more text follows, so a document cut short is an error and not a pause.
    const std::size_t consumed = parser.write_some(false, text.data(), text.size(), ec);
    // The parser stops at the end of the first document; "{} {}" would otherwise pass as its first
    // half.
    if (!ec && consumed < text.size()) ec = json::error::extra_data;
    if (ec) {
        error = "not JSON: " + ec.message();
        return std::nullopt;
    }
    CatalogHandler& read = parser.handler();
    if (!read.RootObject) {
        error = "not a JSON object";
        return std::nullopt;
    }
    // Here a missing list is an error, unlike a bundle's "labels"; an empty one is fine.
    if (read.BundlesList != ListSeen::Good || read.AssetsList != ListSeen::Good) {
        error = "'bundles' and 'assets' must be lists";
        return std::nullopt;
    }
    ContentCatalog& catalog = read.Catalog;
    // The first failing check of the first failing bundle gives the error, so reordering the
    // checks changes which message a caller sees.
    for (std::size_t at = 0; at < catalog.Bundles.size(); ++at) {
        const BundleSeen& seen = read.BundlesSeen[at];
        const ContentBundleInfo& bundle = catalog.Bundles[at];
        if (!seen.Object) {
            error = "a bundle is not an object";
            return std::nullopt;
        }
        if (!CheckText(seen.Name, "name", error) || !CheckText(seen.File, "file", error) ||
            !CheckText(seen.Sha256, "sha256", error) || !CheckList(seen.Labels, "labels", error) ||
            !CheckList(seen.Dependencies, "dependencies", error)) {
            return std::nullopt;
        }
        // Name is known to be a text by now, so the message can quote it. Zero bytes are accepted.
        if (seen.Bytes != Seen::Good || bundle.Bytes < 0) {
            error = "bundle '" + bundle.Name + "' has no valid 'bytes'";
            return std::nullopt;
        }
        if (!IsHexDigest(bundle.Sha256)) {
            error = "bundle '" + bundle.Name + "' has no valid 'sha256'";
            return std::nullopt;
        }
        // Compares with the bundles before this one only: 30 bundles take at most 435 comparisons.
        // Once names are unique, FindBundle's first match is the only one.
        for (std::size_t before = 0; before < at; ++before) {
            if (catalog.Bundles[before].Name == bundle.Name) {
                error = "bundle '" + bundle.Name + "' is listed twice";
                return std::nullopt;
            }
        }
    }
    // A loop of its own, after all bundles are checked, because a bundle may depend on one listed
    // later. Cycles are let through; Visit copes with them.
    for (const ContentBundleInfo& bundle : catalog.Bundles) {
        for (const std::string& dependency : bundle.Dependencies) {
            if (!catalog.FindBundle(dependency)) {
                error = "bundle '" + bundle.Name + "' depends on the unknown bundle '" + dependency + "'";
                return std::nullopt;
            }
        }
    }
    // The bundle found last. The pointer holds through the loop because Bundles no longer changes.
    const ContentBundleInfo* named = nullptr;
    for (std::size_t at = 0; at < catalog.Assets.size(); ++at) {
        const AssetSeen& seen = read.AssetsSeen[at];
        const ContentAssetInfo& asset = catalog.Assets[at];
        if (!seen.Object) {
            error = "an asset is not an object";
            return std::nullopt;
        }
        if (!CheckText(seen.Key, "key", error) || !CheckText(seen.Type, "type", error) ||
            !CheckText(seen.Bundle, "bundle", error)) {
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
    }
    // `catalog` refers into the parser's handler, so returning it plainly would copy both lists;
    // the move takes them out of the parser, which ends here anyway.
    return std::move(catalog);
}

// Writes the member names that Parse reads. Empty lists are written as [] and not left out.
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

// Null when no bundle has the name. Names compare exactly, case included.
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

// The order follows `labels` first and the catalogue second. All bundles share one `found`, so
// what an earlier one already pulled in isn't added again. A label no bundle carries adds nothing.
std::vector<const ContentBundleInfo*> ContentCatalog::BundlesOfLabels(const std::vector<std::string>& labels) const {
    std::vector<const ContentBundleInfo*> found;
    for (const std::string& label : labels)
        for (const ContentBundleInfo& bundle : Bundles)
            if (bundle.HasLabel(label)) Visit(*this, bundle, found);
    return found;
}

std::vector<const ContentBundleInfo*> ContentCatalog::WithDependencies(const ContentBundleInfo& bundle) const {
    std::vector<const ContentBundleInfo*> found;
    Visit(*this, bundle, found);
    return found;
}

}  // namespace VMR::Platform
