#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VMR::Platform {

// Makes bundles and their catalogue from descriptions: the content server's side of the content system,
// run by the build for the stand-in and by tests on small descriptions.
//
//   { "bundles": [ { "name": "cards", "labels": ["sprite-card-body"], "dependencies": ["shared"],
//       "files": { "atlas.png": { "width": 8, "height": 8, "color": [255, 0, 0, 255] },
//                  "notes.txt": { "text": "..." } },
//       "assets": [ <index entries, as the bundle's index.json holds them> ] } ] }
//
// Every bundle gets the label "all" unless it says "all": false; its file is "<name>.bundle".
//
// An asset may describe a picture instead of a file and rectangle: { "key": "currency-gold", "type": "sprite",
//   "picture": { "size": [64, 64], "color": [...], "shape": "circle", "shapeColor": [...], "label": "G",
//                "labelColor": [...] } }
// The builder draws the bundle's pictures into its file "pictures.png" and points each entry at its cell.
class ContentBuilder {
public:
    static constexpr std::string_view PICTURES_FILE = "pictures.png";
    // The labels' face: the bold face of the shipped fonts record's default family.
    static constexpr std::string_view FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Writes the bundles and "catalog.json" of one description into the output folder.
    static bool Build(std::string_view description, const std::string& outputFolder, std::string& error);
    // Every "*.json" description of a folder, in name order, into one catalogue.
    static bool BuildFolder(const std::string& descriptionsFolder, const std::string& outputFolder, std::string& error);
    // The same, with further descriptions made by the caller, added after the folder's.
    static bool BuildFolder(const std::string& descriptionsFolder, const std::vector<std::string>& moreDescriptions,
                            const std::string& outputFolder, std::string& error);
};

}  // namespace VMR::Platform
