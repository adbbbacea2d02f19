#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace VMR::Platform {

class Sprite;

// The built-in resources shipped with the application: a folder of the read-only data folder whose PNG
// files are sprites named by their file names without ".png".
class Resources {
public:
    // Every sprite of the folder, by name; empty when the folder is missing. A file that does not decode
    // is left out with a log line.
    static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(std::string_view folder);
};

}  // namespace VMR::Platform
