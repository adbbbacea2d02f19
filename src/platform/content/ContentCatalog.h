#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VMR::Platform {

// The remote content's table of contents ("catalog.json"): the bundles with their size, digest, labels
// and dependencies, and the assets by key with their type and bundle.
//
//   { "bundles": [ { "name": "cards", "file": "cards.bundle", "bytes": 123, "sha256": "<64 hex>",
//                    "labels": ["all", "sprite-card-body"], "dependencies": ["shared"] } ],
//     "assets":  [ { "key": "card-body-fire", "type": "sprite", "bundle": "cards" } ] }
struct ContentBundleInfo {
    std::string Name;
    // The bundle's file, below the catalogue's folder on the server and below the cache folder here.
    std::string File;
    int64_t Bytes = 0;
    std::string Sha256;
    std::vector<std::string> Labels;
    std::vector<std::string> Dependencies;

    bool HasLabel(std::string_view label) const;
};

struct ContentAssetInfo {
    std::string Key;
    std::string Type;
    std::string Bundle;
};

struct ContentCatalog {
    static constexpr std::string_view ALL_LABEL = "all";

    std::vector<ContentBundleInfo> Bundles;
    std::vector<ContentAssetInfo> Assets;

    // Absent with the reason in `error` when the text is not a catalogue: bad JSON, a missing or mistyped
    // member, a digest that is not 64 hex digits, a negative size, a repeated bundle name, or a dependency
    // or an asset's bundle that names no bundle. A bundle outside "all" (another language's fonts) is
    // fetched only through its own labels.
    static std::optional<ContentCatalog> Parse(std::string_view text, std::string& error);
    std::string ToJson() const;

    const ContentBundleInfo* FindBundle(std::string_view name) const;
    // The bundles under a label followed by everything they depend on, each once, in first-seen order.
    std::vector<const ContentBundleInfo*> BundlesOfLabel(std::string_view label) const;
    // The same for several labels together: a bundle under two of them, or needed by both, comes once.
    std::vector<const ContentBundleInfo*> BundlesOfLabels(const std::vector<std::string>& labels) const;
    // The bundle followed by everything it depends on, each once.
    std::vector<const ContentBundleInfo*> WithDependencies(const ContentBundleInfo& bundle) const;
    bool HasLabel(std::string_view label) const;

    // A file name the server may give: one segment of letters, digits, "-", "_" and ".", not "." or "..".
    static bool IsPlainFileName(std::string_view name);
};

}  // namespace VMR::Platform
