/*
 * Declares the view half of the player's emote row. The manager hands it one page of pictures
 * through Set, moves and turns it with SetPositionY and SetFlip, and fades it with ShowAsync,
 * while taps travel back through the two event streams. A tap carries only the slot index, so the
 * manager asks IsToggled which page that index belongs to.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CancellationToken;
class CanvasGroup;
class RectTransform;
class Sprite;
template <class T>
class Subject;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending {

class PlayEmoteSendingWidget;
class PlayEmoteSendingToggleWidget;

// The player's emote row over the avatar: four slots made once from a template, separators between the
// filled ones, a page toggle, and a fade that slides the row up out of the bar.
class PlayEmoteSendingController : public Platform::Behaviour {
public:
    // A page from the manager holds at most MAX pictures, also 4; the two constants must stay
    // equal for slot indices to map onto emotes.
    static constexpr int SLOTS = 4;
    static constexpr float FADE_SECONDS = 0.25f;

    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<PlayEmoteSendingWidget> Template;
        Platform::Handle<Platform::RectTransform> Separator;
        Platform::Handle<PlayEmoteSendingToggleWidget> Toggle;
    };

    PlayEmoteSendingController();
    PlayEmoteSendingController(const PlayEmoteSendingController& other);
    // Defined out of line because Subject is only declared above, and unique_ptr needs the full
    // type to delete it.
    ~PlayEmoteSendingController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The slot index (0 to 3) of each emote tapped.
    Platform::Observable<int> EmoteClickEvent() const;
    Platform::Observable<Platform::Unit> EmoteToggleEvent() const;
    bool IsToggled() const;

    // The manager passes up to four pictures, or an empty list when the page has none.
    void Set(const std::vector<std::shared_ptr<Platform::Sprite>>& emotes);
    void Toggle();
    void HideToggle();
    // The manager passes 0 to 90 degrees during a flip.
    void SetFlip(float angle);
    void SetPositionY(float y);
    Platform::Task<> ShowAsync(bool isVisible, Platform::CancellationToken token);

    const std::vector<Platform::Handle<PlayEmoteSendingWidget>>& Widgets() const { return _widgets; }

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnDestroy() override;

private:
    void OnEmoteWidgetClicked(PlayEmoteSendingWidget& widget, int index);

    Parts _parts;
    std::unique_ptr<Platform::Subject<int>> _emoteClickEvent;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _emoteToggleEvent;
    Platform::CompositeDisposable _disposables;
    bool _wired = false;
    std::vector<Platform::Handle<PlayEmoteSendingWidget>> _widgets;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending
