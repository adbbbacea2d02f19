/*
 * Shows one blast at a chosen level by switching its frames, icon, lock and detail cards.
 * DisplayBlastLevel stores the level that the other methods index with, so the data and the none
 * icon have to be set before it. A level beyond the data is accepted, and each lookup checks its
 * own range.
 */
#include "collection/decks/NewCollectionSAWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;

void NewCollectionSAWidget::RemapReferences(const ReferenceMap& map) {
    map.Remap(_parts.LevelFrames);
    map.RemapAll(_parts.Icon, _parts.LockContainer, _parts.SelectContainer);
}

void NewCollectionSAWidget::DisplayBlastLevel(int level) {
    // Rejected before it is stored, because the size_t casts below would turn -1 into a huge
    // index.
    if (level < 0) return;
    for (size_t frame = 0; frame < _parts.LevelFrames.size(); ++frame)
        if (auto* object = _parts.LevelFrames[frame].Get()) object->SetActive(static_cast<int>(frame) == level);
    // Stored first: GetIcon and IsLocked read it.
    _currentDisplayedLevel = level;
    if (auto* icon = _parts.Icon.Get()) icon->SetSprite(GetIcon());
    if (auto* lock = _parts.LockContainer.Get()) lock->SetActive(IsLocked());
}

void NewCollectionSAWidget::SetSelected(bool value) {
    if (auto* select = _parts.SelectContainer.Get()) select->SetActive(value);
    if (static_cast<size_t>(_currentDisplayedLevel) < _data.Details.size())
        if (auto* details = _data.Details[static_cast<size_t>(_currentDisplayedLevel)].Get()) details->SetActive(value);
}

void NewCollectionSAWidget::ResetDisplay() {
    if (auto* select = _parts.SelectContainer.Get()) select->SetActive(false);
    // Clears every card, since the level may have changed after one was shown.
    for (auto& details : _data.Details)
        if (auto* object = details.Get()) object->SetActive(false);
}

std::shared_ptr<Sprite> NewCollectionSAWidget::GetIcon() const {
    return HasLevel(_currentDisplayedLevel) ? _data.Icons[static_cast<size_t>(_currentDisplayedLevel)] : _noneIcon;
}

bool NewCollectionSAWidget::IsLocked() const {
    // A level the server did not list cannot be played.
    return static_cast<size_t>(_currentDisplayedLevel) >= _data.Locked.size() || _data.Locked[static_cast<size_t>(_currentDisplayedLevel)];
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
