#pragma once

#include <string>
#include <vector>

namespace VMR::Platform {

// The phone platform's Java bridge, as far as the client reaches through it: the media codec list and
// short toasts. There is no Java here: codec names are whatever was configured (none by default) and
// toasts are recorded. Constructing one makes it current until it is destroyed.
class JavaBridge {
public:
    enum class ToastLength { Short, Long };

    JavaBridge();
    ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    static JavaBridge& Current();

    // android.media.MediaCodecList: getCodecCount, getCodecInfoAt(i).getName()
    int GetCodecCount() const { return static_cast<int>(_codecs.size()); }
    // Empty for an index out of range (the platform would throw; the caller asked within the count).
    std::string GetCodecNameAt(int index) const;

    // android.widget.Toast.makeText(currentActivity, text, duration).show()
    void ShowToast(const std::string& text, ToastLength length);

    // --- the stand-in's controls
    void SetCodecNames(std::vector<std::string> names) { _codecs = std::move(names); }
    struct Toast {
        std::string Text;
        ToastLength Length;
    };
    const std::vector<Toast>& Toasts() const { return _toasts; }

private:
    std::vector<std::string> _codecs;
    std::vector<Toast> _toasts;
    JavaBridge* _previous = nullptr;
};

}  // namespace VMR::Platform
