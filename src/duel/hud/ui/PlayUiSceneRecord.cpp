/*
 * Reads the HUD's tuning file into a PlayUiSceneRecord and rejects it as a whole if something is
 * wrong. The reader gathers failures while the fields are read one after another, two range checks
 * follow, and a single test at the end decides between the record and nullopt. Callers therefore
 * don't get a half-filled record.
 */
#include "duel/hud/ui/PlayUiSceneRecord.h"

#include <filesystem>

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

// Reads straight through without testing single fields. The durations are tested as "not all
// greater than 0", which turns away 0, negative numbers and NaN alike: 0.5, 2, 1 and 0 fail
// because of the last one.
std::optional<PlayUiSceneRecord> PlayUiSceneRecord::Load(const std::string& readOnlyFolder) {
    // FILE already contains a subfolder: the folder "data" gives "data/duel/PlayUiScene.json".
    const std::string path = (std::filesystem::path(readOnlyFolder) / FILE).string();
    auto reader = Root::Parameters::ParametersReader::Open(path, LOG);
    // Without a reader there is nothing to ask for Ok(), so this case has to leave before the
    // reads.
    if (!reader) return std::nullopt;
    PlayUiSceneRecord record;
    // Every key is spelled like its field. A field added to the record needs a line here too, or
    // it silently keeps its default value.
    reader->Float("ChronoPulseDuration", record.ChronoPulseDuration);
    reader->Curve("ChronoPulseEasing", record.ChronoPulseEasing);
    reader->Color("ChronoDefaultColor", record.ChronoDefaultColor);
    reader->Color("ChronoAfkColor", record.ChronoAfkColor);
    // Range rules cover four durations and the rune count; the other numbers are accepted as the
    // reader delivers them.
    reader->Float("ToastDuration", record.ToastDuration);
    reader->Float("ToastPivotStart", record.ToastPivotStart);
    reader->Float("ToastPivotEnd", record.ToastPivotEnd);
    reader->Curve("ToastMoveEasing", record.ToastMoveEasing);
    reader->Curve("ToastAlphaEasing", record.ToastAlphaEasing);
    reader->Float("BannerDuration", record.BannerDuration);
    reader->Float("BannerAngle", record.BannerAngle);
    reader->Color("BannerPlayerColor", record.BannerPlayerColor);
    reader->Color("BannerOpponentColor", record.BannerOpponentColor);
    reader->Curve("BannerTitleEasing", record.BannerTitleEasing);
    reader->Curve("BannerTurnEasing", record.BannerTurnEasing);
    reader->Float("BlastButtonDuration", record.BlastButtonDuration);
    reader->Curve("BlastButtonEasing", record.BlastButtonEasing);
    reader->Vector2("FooterTallPosition", record.FooterTallPosition);
    reader->Vector2("FooterWidePosition", record.FooterWidePosition);
    reader->Vector2("HeaderTallPosition", record.HeaderTallPosition);
    reader->Vector2("HeaderWidePosition", record.HeaderWidePosition);
    reader->Color("PauseColor", record.PauseColor);
    reader->Color("DiscardEnabledTextColor", record.DiscardEnabledTextColor);
    reader->Color("DiscardEnabledPanelColor", record.DiscardEnabledPanelColor);
    reader->Color("DiscardDisabledTextColor", record.DiscardDisabledTextColor);
    reader->Color("DiscardDisabledPanelColor", record.DiscardDisabledPanelColor);
    reader->Color("VortexColor", record.VortexColor);
    reader->Float("VortexAltitude", record.VortexAltitude);
    reader->Float("VortexMaxScale", record.VortexMaxScale);
    reader->Float("VortexDefaultPower", record.VortexDefaultPower);
    reader->Float("VortexTriggerPower", record.VortexTriggerPower);
    reader->Color("VignetteColor", record.VignetteColor);
    reader->Float("VignetteSpeed", record.VignetteSpeed);
    reader->Color("EmotePanelColor", record.EmotePanelColor);
    reader->Color("EmoteSlotColor", record.EmoteSlotColor);
    reader->Vector2("EmoteRowSize", record.EmoteRowSize);
    reader->Float("EmoteSlotSize", record.EmoteSlotSize);
    reader->Float("EmoteBubbleSize", record.EmoteBubbleSize);
    reader->Float("EmoteBubbleOffset", record.EmoteBubbleOffset);
    reader->Color("CardDetailsPanelColor", record.CardDetailsPanelColor);
    reader->Color("CardDetailsLineColor", record.CardDetailsLineColor);
    reader->Float("CardDetailsCardScale", record.CardDetailsCardScale);
    reader->Int("CardDetailsRuneEntries", record.CardDetailsRuneEntries);
    // These entries hold sprite names as strings; no picture is loaded at this point.
    reader->Key("GaugeBodySprite", record.GaugeBodySprite);
    reader->Key("GaugeFillSprite", record.GaugeFillSprite);
    reader->Key("DotSprite", record.DotSprite);
    reader->Key("LockSprite", record.LockSprite);
    reader->Key("ChronoDefaultSprite", record.ChronoDefaultSprite);
    reader->Key("ChronoAfkSprite", record.ChronoAfkSprite);
    reader->Key("CrossSprite", record.CrossSprite);
    reader->Key("PlayerBandSprite", record.PlayerBandSprite);
    reader->Key("OpponentBandSprite", record.OpponentBandSprite);
    reader->Key("DiscardHealthSprite", record.DiscardHealthSprite);
    reader->Key("DiscardPowerSprite", record.DiscardPowerSprite);
    reader->Key("CaptureImmuneSprite", record.CaptureImmuneSprite);
    // A pulse of no length would restart forever within one frame; the others would play nothing.
    if (reader->Ok() && !(record.ChronoPulseDuration > 0.0f && record.ToastDuration > 0.0f && record.BannerDuration > 0.0f &&
                          record.BlastButtonDuration > 0.0f))
        reader->Fail("a duration is not greater than 0");
    // A card may carry several runes; none would leave the overlay without its entries.
    if (reader->Ok() && record.CardDetailsRuneEntries < 1) reader->Fail("CardDetailsRuneEntries is below 1");
    // Failed reads and failed range checks both end here. Each range check asks Ok() first, so a
    // read failure isn't followed by a second complaint about a field left at 0. For the rune
    // count, 0 is refused and 1 is the smallest accepted.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
