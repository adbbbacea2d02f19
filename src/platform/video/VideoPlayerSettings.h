#pragma once

namespace VMR::Platform {

// Where a video player takes its file from.
enum class VideoSource { VideoClip, Url };

// Where frames go. Headless nothing is drawn: API-only players are read through their texture,
// render-texture players also copy each frame into their target texture.
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly };

// Videos play without sound here; the setting is kept for what the caller reads back.
enum class VideoAudioOutputMode { None, AudioSource, Direct, APIOnly };

enum class VideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };

}  // namespace VMR::Platform
