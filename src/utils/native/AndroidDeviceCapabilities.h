#pragma once

#include <functional>
#include <string>
#include <vector>

namespace VMR::Core::Utils::Native {

// Device facts and toasts through the phone platform's Java bridge, for diagnosing video playback.
class AndroidDeviceCapabilities {
public:
    // Codec names in the platform's order, kept when there is no filter or the filter accepts them.
    static std::vector<std::string> GetSupportedCodecList(const std::function<bool(const std::string&)>& filter = {});
    // Decoders of the video formats the client plays (case-sensitive name tests).
    static std::vector<std::string> GetVideoDecodersList();
    static void ShowToast(const std::string& toastText);
};

}  // namespace VMR::Core::Utils::Native
