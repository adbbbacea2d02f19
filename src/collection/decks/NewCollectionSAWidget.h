#pragma once

#include <memory>
#include <vector>

#include "collection/decks/DeckBlastDisplayDataModel.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Image;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// One blast on the blast carousel, shown at one of its levels: that level's frame, icon and lock, and,
// while selected, that level's detail card. A level the blast lacks shows the none icon, locked.
class NewCollectionSAWidget : public Platform::Behaviour {
public:
    struct Parts {
        std::vector<Platform::Handle<Platform::GameObject>> LevelFrames;
        Platform::Handle<Platform::Image> Icon;
        Platform::Handle<Platform::GameObject> LockContainer;
        Platform::Handle<Platform::GameObject> SelectContainer;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetData(DeckBlastDisplayDataModel data) { _data = std::move(data); }
    void SetNoneIcon(std::shared_ptr<Platform::Sprite> icon) { _noneIcon = std::move(icon); }
    const DeckBlastDisplayDataModel& Data() const { return _data; }

    // A negative level is ignored.
    void DisplayBlastLevel(int level);
    void SetSelected(bool value);
    // Hides the selection frame and every detail card of this blast.
    void ResetDisplay();

    DTO::TcgCommon::SpecialAttack GetID() const { return _data.Blast; }
    int GetLevel() const { return _currentDisplayedLevel; }
    std::shared_ptr<Platform::Sprite> GetIcon() const;
    bool IsLocked() const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    bool HasLevel(int level) const { return level >= 0 && static_cast<size_t>(level) < _data.Icons.size(); }

    Parts _parts;
    DeckBlastDisplayDataModel _data;
    std::shared_ptr<Platform::Sprite> _noneIcon;
    int _currentDisplayedLevel = 0;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
