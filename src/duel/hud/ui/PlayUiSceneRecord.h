#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

// What the editor set on the HUD sub-scene's views ("data/duel/PlayUiScene.json"): the chrono's pulse
// and colours, the toast's slide, the banner's crossing, the blast button's fade and where the two bars
// stand on the tallest and the widest screens (canvas units of a 1920 x 1080 reference screen).
struct PlayUiSceneRecord {
    static constexpr std::string_view LOG = "PlayUiScene";
    static constexpr const char* FILE = "duel/PlayUiScene.json";

    float ChronoPulseDuration = 0.0f;
    Platform::AnimationCurve ChronoPulseEasing;
    Platform::Color ChronoDefaultColor;
    Platform::Color ChronoAfkColor;

    float ToastDuration = 0.0f;
    float ToastPivotStart = 0.0f;
    float ToastPivotEnd = 0.0f;
    Platform::AnimationCurve ToastMoveEasing;
    Platform::AnimationCurve ToastAlphaEasing;

    float BannerDuration = 0.0f;
    float BannerAngle = 0.0f;
    Platform::Color BannerPlayerColor;
    Platform::Color BannerOpponentColor;
    Platform::AnimationCurve BannerTitleEasing;
    Platform::AnimationCurve BannerTurnEasing;

    float BlastButtonDuration = 0.0f;
    Platform::AnimationCurve BlastButtonEasing;

    Platform::Vector2 FooterTallPosition;
    Platform::Vector2 FooterWidePosition;
    Platform::Vector2 HeaderTallPosition;
    Platform::Vector2 HeaderWidePosition;

    Platform::Color PauseColor;

    // The footer's discard zone and its vortex over the board.
    Platform::Color DiscardEnabledTextColor;
    Platform::Color DiscardEnabledPanelColor;
    Platform::Color DiscardDisabledTextColor;
    Platform::Color DiscardDisabledPanelColor;
    Platform::Color VortexColor;
    float VortexAltitude = 0.0f;
    float VortexMaxScale = 0.0f;
    float VortexDefaultPower = 0.0f;
    float VortexTriggerPower = 0.0f;

    // The vignette of the player's last seconds: its colour and radians of pulse per second.
    Platform::Color VignetteColor;
    float VignetteSpeed = 0.0f;

    // The emote row and bubbles, and the card details overlay.
    Platform::Color EmotePanelColor;
    Platform::Color EmoteSlotColor;
    Platform::Vector2 EmoteRowSize;
    float EmoteSlotSize = 0.0f;
    float EmoteBubbleSize = 0.0f;
    float EmoteBubbleOffset = 0.0f;
    Platform::Color CardDetailsPanelColor;
    Platform::Color CardDetailsLineColor;
    float CardDetailsCardScale = 0.0f;
    int CardDetailsRuneEntries = 0;

    // Sprite-sheet pictures of the placeholders.
    std::string GaugeBodySprite;
    std::string GaugeFillSprite;
    std::string DotSprite;
    std::string LockSprite;
    std::string ChronoDefaultSprite;
    std::string ChronoAfkSprite;
    std::string CrossSprite;
    std::string PlayerBandSprite;
    std::string OpponentBandSprite;
    std::string DiscardHealthSprite;
    std::string DiscardPowerSprite;
    std::string CaptureImmuneSprite;

    // Absent, with one error line naming the file, when it is missing, a field is absent or malformed,
    // or a duration is not above 0.
    static std::optional<PlayUiSceneRecord> Load(const std::string& readOnlyFolder);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
