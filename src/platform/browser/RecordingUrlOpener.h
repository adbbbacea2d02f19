#pragma once

#include <string>
#include <vector>

#include "platform/browser/IUrlOpener.h"

namespace VMR::Platform {

// An opener for tests: remembers every address it was given and opens nothing.
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool OpenUrl(const std::string& url) override {
        Opened.push_back(url);
        return Result;
    }

    std::vector<std::string> Opened;
    bool Result = true;
};

}  // namespace VMR::Platform
