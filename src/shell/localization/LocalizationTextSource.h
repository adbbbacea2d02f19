#pragma once

#include <string>

namespace VMR::Core::Services::Localization {

// Where the downloaded text files are: the media cache's text media, seen from the localisation side.
class LocalizationTextSource {
public:
    virtual ~LocalizationTextSource() = default;
    // True once the text media of the current selection are on the device.
    virtual bool IsTextReady() const = 0;
    // The local file of a text item by key (file name without ".json"); empty when it has none.
    virtual std::string GetTextLocalPath(const std::string& key) const = 0;
};

}  // namespace VMR::Core::Services::Localization
