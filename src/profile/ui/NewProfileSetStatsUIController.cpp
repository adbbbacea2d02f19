/*
 * Fills the statistics panel with values the caller has already computed and formatted, and
 * switches between the statistics and the private message. SetSet writes the figures of the whole
 * set, while SetRarityInfos and SetAdvancementInfos each look up one row by its enum value and
 * pass the values on. ShowAll and HideAll combine the single switches into the two states of the
 * panel. Empty handles are skipped throughout, so a panel with fewer parts still works.
 */
#include "profile/ui/NewProfileSetStatsUIController.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

void NewProfileSetStatsUIController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.CarouselContainer, _parts.Loading, _parts.SetTitleText, _parts.SetCompletionText,
                 _parts.CurrentCardCountText, _parts.MaxCardCountText, _parts.SetCompletionGaugeFill, _parts.BackgroundArtwork, _parts.BlastIcon,
                 _parts.PrivateProfileContainer);
    // The row widgets sit inside pairs in vectors, so each is remapped on its own; a new list of
    // rows needs its own loop here.
    for (auto& pair : _parts.RarityWidgets) map.RemapAll(pair.Widget);
    for (auto& pair : _parts.AdvancementWidgets) map.RemapAll(pair.Widget);
}

void NewProfileSetStatsUIController::EnableContainer(bool show) {
    if (auto* container = _parts.Container.Get()) container->SetActive(show);
    // The carousel is an object apart from the container, so it has to be switched along with it.
    if (auto* carousel = _parts.CarouselContainer.Get()) carousel->SetActive(show);
}

void NewProfileSetStatsUIController::EnableLoading(bool show) {
    if (auto* loading = _parts.Loading.Get()) loading->SetActive(show);
}

void NewProfileSetStatsUIController::SetSet(std::shared_ptr<Platform::Sprite> background, std::shared_ptr<Platform::Sprite> blast,
                                            const std::string& title, const std::string& completion, float fill, const std::string& current,
                                            const std::string& max, bool isCompleted) {
    if (auto* image = _parts.BackgroundArtwork.Get()) image->SetSprite(std::move(background));
    if (auto* image = _parts.BlastIcon.Get()) image->SetSprite(std::move(blast));
    if (auto* text = _parts.SetTitleText.Get()) text->SetText(title);
    if (auto* text = _parts.SetCompletionText.Get()) text->SetText(completion);
    if (auto* gauge = _parts.SetCompletionGaugeFill.Get()) gauge->SetFillAmount(fill);
    // Kept in a variable because it serves twice: for its text here and for its colour below.
    auto* maxText = _parts.MaxCardCountText.Get();
    if (maxText) maxText->SetText(max);
    if (auto* text = _parts.CurrentCardCountText.Get()) {
        text->SetText(current);
        if (isCompleted && maxText) text->SetColor(maxText->GetColor());
    }
}

void NewProfileSetStatsUIController::SetRarityInfos(DTO::TcgCommon::CardRarity rarity, const std::string& current, const std::string& max,
                                                    float fill, bool showFill, bool isCompleted, bool active) {
    // The first row with this rarity takes the values and the search ends, even if its widget is
    // empty. A second row of the same rarity is never reached, and a rarity without a row changes
    // nothing.
    for (const auto& pair : _parts.RarityWidgets)
        if (pair.Rarity == rarity) {
            if (auto* widget = pair.Widget.Get()) widget->SetInfos(current, max, fill, showFill, isCompleted, active);
            return;
        }
}

void NewProfileSetStatsUIController::SetAdvancementInfos(DTO::TcgCommon::CardAdvancement advancement, const std::string& current,
                                                         const std::string& max, float fill, bool isCompleted, bool active) {
    for (const auto& pair : _parts.AdvancementWidgets)
        if (pair.Advancement == advancement) {
            // Rows per advancement have no showFill parameter: the true here always asks for the
            // gauge.
            if (auto* widget = pair.Widget.Get()) widget->SetInfos(current, max, fill, true, isCompleted, active);
            return;
        }
}

// The statistics state: container and carousel on, message and loader off.
void NewProfileSetStatsUIController::ShowAll() {
    EnableContainer(true);
    ShowPrivateProfileMessage(false);
    EnableLoading(false);
}

// The private state: the message takes the place of container and carousel. The loader is left to
// EnableLoading.
void NewProfileSetStatsUIController::HideAll() {
    EnableContainer(false);
    ShowPrivateProfileMessage(true);
}

void NewProfileSetStatsUIController::ShowPrivateProfileMessage(bool show) {
    if (auto* message = _parts.PrivateProfileContainer.Get()) message->SetActive(show);
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
