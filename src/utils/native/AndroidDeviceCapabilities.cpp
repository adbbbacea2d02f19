/*
 * Walks the platform's codec list by index through the Java bridge and keeps the names a filter
 * accepts. The video decoder list is that same walk with a name test as its filter, and toasts go
 * through the same bridge.
 */
#include "utils/native/AndroidDeviceCapabilities.h"

#include <array>
#include <string_view>

#include "platform/native/JavaBridge.h"

namespace VMR::Core::Utils::Native {

std::vector<std::string> AndroidDeviceCapabilities::GetSupportedCodecList(const std::function<bool(const std::string&)>& filter) {
    auto& bridge = Platform::JavaBridge::Current();
    const int count = bridge.GetCodecCount();
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        auto name = bridge.GetCodecNameAt(i);
        // An empty std::function tests false, so a call without a filter keeps every name.
        if (!filter || filter(name)) names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> AndroidDeviceCapabilities::GetVideoDecodersList() {
    static constexpr std::array<std::string_view, 6> formats = {"vp8", "vp9", "hevc", "h264", "av1", "avc"};
    return GetSupportedCodecList([](const std::string& name) {
        // Both tests must hold: "x.avc.decoder" is kept, "x.avc.encoder" is not.
        if (name.find("decoder") == std::string::npos) return false;
        for (const auto format : formats)
            if (name.find(format) != std::string::npos) return true;
        return false;
    });
}

void AndroidDeviceCapabilities::ShowToast(const std::string& toastText) {
    Platform::JavaBridge::Current().ShowToast(toastText, Platform::JavaBridge::ToastLength::Short);
}

}  // namespace VMR::Core::Utils::Native
