/*
 * Declares a passive panel that is filled from outside with ready-made texts and sprites. Opening
 * it takes SetBlast or SetDisabled for each of the three entries, then the setters for the
 * selected one. SelectEvent and QuitEvent report what the user asks for without acting on it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::View {

class PlayBlastDetailsWidget;

// The panel listing one side's blasts, with the selected one's name, level, cost, uses and description.
class PlayBlastsDetailsController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Platform::RectTransform> Rect;
        Platform::Handle<PlayBlastDetailsWidget> First, Second, Third;
        Platform::Handle<Platform::Text> NameText, LevelText, DescriptionText, UsesText, CostText;
        Platform::Handle<Platform::Image> SelectedIcon;
        Platform::Handle<Platform::Button> CloseButton;
        Platform::Handle<Core::UI::Clickable> Background;
    };

    PlayBlastsDetailsController();
    // Not copyable, as it owns its subject and its subscriptions capture this.
    PlayBlastsDetailsController(const PlayBlastsDetailsController&) = delete;
    ~PlayBlastsDetailsController() override;

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<int> SelectEvent() const { return _selectEvent->AsObservable(); }
    // Fires for the close button or a background click; the panel stays visible until
    // SetVisibleAsync is called.
    Platform::Observable<Platform::Unit> QuitEvent() const;

    Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token);
    // Moves the mark as well as setting the texts; an index without an entry clears the mark from
    // all three.
    void SetSelection(int index, const std::string& name, const std::string& level);
    void SetBlast(int index, int level, std::shared_ptr<Platform::Sprite> artwork);
    // Hides the entry until SetBlast is called for it again.
    void SetDisabled(int index);
    void SetDescription(const std::string& description, std::shared_ptr<Platform::Sprite> icon);
    void SetCost(const std::string& cost);
    void SetUsesLeft(const std::string& uses);
    PlayBlastDetailsWidget* GetWidget(int index) const;

protected:
    void OnDestroy() override;

private:
    Platform::Task<> RebuildAsync(Platform::CancellationToken token);

    Parts _parts;
    std::unique_ptr<Platform::Subject<int>> _selectEvent;
    Platform::CompositeDisposable _disposables;
    // Covers only the pending layout rebuild; the fade runs under the token its caller passes in.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::View
