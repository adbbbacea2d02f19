/*
 * Declares the shortcut row: the parts it is given, the listeners it has added and the event it
 * publishes. SetParts must come before Start, which reads the shortcuts once to add the listeners.
 * Other code subscribes to the click event and can set or clear the mark itself without raising
 * that event.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/api/ApiEnums.h"
#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// A row of tier shortcuts: the clicked one is marked (its picture swapped, its other pictures raised,
// its label shown) and its tier published with the top of the list.
class RankShortcutController : public Platform::Behaviour {
public:
    static constexpr float DEFAULT_SELECTED_SHIFT_Y = 15.0f;
    using PositionClick = std::pair<DTO::TcgCommon::ERating, DTO::TcgApi::LeaderboardPosition>;

    struct RankShortcut {
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Platform::Text> Title;
        DTO::TcgCommon::ERating ERating = DTO::TcgCommon::ERating::UNRANKED;
    };
    struct Parts {
        std::vector<RankShortcut> Shortcuts;
        std::shared_ptr<Platform::Sprite> NormalSprite;
        std::shared_ptr<Platform::Sprite> SelectedSprite;
        Platform::Color NormalRatingColor = Platform::Color::White();
        Platform::Color SelectedRatingColor = Platform::Color::White();
        float SelectedShiftY = DEFAULT_SELECTED_SHIFT_Y;
    };

    RankShortcutController() = default;
    // Takes over the parts only. The listener ids belong to the original, and a copy holding them
    // would remove the original's listeners when destroyed. The copy also gets its own subject, so
    // its clicks do not reach the original's subscribers.
    RankShortcutController(const RankShortcutController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~RankShortcutController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    Platform::Observable<PositionClick> LeaderBoardPositionClickEvent() const { return _leaderBoardPositionClickEvent->AsObservable(); }

    void SetSelectedShortcut(int index);
    // Marks the first shortcut with this rating, or none when there is no match.
    void SetSelectedShortcut(DTO::TcgCommon::ERating rating);
    void Reset() { SetSelectedShortcut(-1); }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override {
        for (auto& shortcut : _parts.Shortcuts) map.RemapAll(shortcut.Button, shortcut.Title);
    }

private:
    void Mark(Platform::Button& button, bool selected) const;
    void RemoveListeners();

    Parts _parts;
    std::vector<Platform::Handle<Platform::Button>> _shortcutButtons;
    // Ids returned by AddListener, kept because RemoveListener needs them.
    std::vector<uint64_t> _listeners;
    // Exists from construction on, so others can subscribe before Start has run.
    std::shared_ptr<Platform::Subject<PositionClick>> _leaderBoardPositionClickEvent = std::make_shared<Platform::Subject<PositionClick>>();
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
