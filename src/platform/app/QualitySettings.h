#pragma once

namespace VMR::Platform {

// The engine's quality switches the client reads or sets. Nothing draws here, so they are values only.
class QualitySettings {
public:
    static bool StreamingMipmapsActive();
    static void SetStreamingMipmapsActive(bool active);
    // Texture memory the mipmap streamer may use, in MB.
    static float StreamingMipmapsMemoryBudget();
    static void SetStreamingMipmapsMemoryBudget(float megabytes);
    static void Reset();
};

}  // namespace VMR::Platform
