/*
 * Holds the longer operations of the rarity, grade and quality sections: showing groups of
 * toggles, swapping icons, and keeping a three-state button in line with a list of qualities.
 */
#include "collection/shell/filters/NewCollectionFilterSections.h"

#include "platform/ui/Image.h"
#include "overlays/widgets/MultiStatesButton.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

using DTO::TcgCommon::CardRarity;

// Together with the next method this covers the section's rarities except DIVINE, whose toggle
// neither one touches.
void NewCollectionRarityFilter::Show_SR_Exclu_Unique(bool show) {
    for (const CardRarity rarity : {CardRarity::SPECIAL_RARE, CardRarity::EXCLUSIVE, CardRarity::UNIQUE}) EnableFilter(rarity, show);
}

void NewCollectionRarityFilter::Show_C_UC_R_UR_M(bool show) {
    for (const CardRarity rarity : {CardRarity::COMMON, CardRarity::UNCOMMON, CardRarity::RARE, CardRarity::ULTRA_RARE, CardRarity::MYTHIC})
        EnableFilter(rarity, show);
}

void NewCollectionGradeFilter::ChangeSprites(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites) {
    // Stops at the shorter list: with three sprites and four images, the fourth image keeps its
    // old sprite.
    for (size_t i = 0; i < sprites.size() && i < _shortcutGradeImgs.size(); ++i)
        if (auto* image = _shortcutGradeImgs[i].Get()) image->SetSprite(sprites[i]);
}

std::optional<QualityType> NewCollectionQualityFilter::QualityOfState(int index) {
    if (index == 1) return QualityType::FOIL;
    if (index == 2) return QualityType::NORMAL;
    return std::nullopt;
}

void NewCollectionQualityFilter::Awake() {
    // Without the base call the section's toggles would publish no clicks.
    NewCollectionFilterSection<QualityType>::Awake();
    if (auto* button = _foilShortcut.Get())
        _shortcutSubscription = button->OnStateIndexChanged().Subscribe([this](int index) { _shortcutClicks.OnNext(QualityOfState(index)); });
}

void NewCollectionQualityFilter::OnDestroy() {
    _shortcutSubscription.Dispose();
    NewCollectionFilterSection<QualityType>::OnDestroy();
}

void NewCollectionQualityFilter::SetSelectedShortcutFilter(const std::vector<std::optional<QualityType>>& qualities) {
    int state = 0;
    // One FOIL gives 1 and one NORMAL gives 2; an empty list, both qualities or a single empty
    // entry give 0.
    if (qualities.size() == 1 && qualities.front()) state = *qualities.front() == QualityType::FOIL ? 1 : 2;
    if (auto* button = _foilShortcut.Get()) button->ApplyStateWithIndex(state);
}

void NewCollectionQualityFilter::Clear() {
    for (const QualityType quality : ORDER) SetIn(_parts.Main, quality, false);
    // The empty list puts the button back to state 0.
    SetSelectedShortcutFilter({});
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
