/*
 * Declares the view side of the blast bar, which PlayBlastsManager drives. Calls address a slot by
 * an index from 0 to 2, and the two event streams report the same index back. The library and the
 * blast service are held as plain pointers that this class doesn't own, so both must outlive their
 * use here.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/pointer/ClickEvent.h"

namespace VMR::Platform {
class CanvasGroup;
class RectTransform;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {

class PlayBlastWidget;
class PlayBlastsLibrary;

// The player's three blast buttons: their looks, their clicks and drags by slot, and the slide in and out.
class PlayBlastsController : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "PlayBlastsController";
    using Drag = std::pair<Core::UI::DragEvent, int>;

    using InjectMethod = Platform::Deps<Root::Gameplay::Services::PlayBlastService>;
    // ShowAsync reads this service to hold back the end of a hide; with none set it doesn't wait.
    void Construct(Root::Gameplay::Services::PlayBlastService& blast) { _blast = &blast; }

    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<PlayBlastWidget> First, Second, Third;
    };

    PlayBlastsController();
    PlayBlastsController(const PlayBlastsController&) = delete;
    ~PlayBlastsController() override;

    void SetParts(Parts parts);
    // Without a library, the icon and the cost colour are left as they are, and SetState clears
    // the material.
    void SetLibrary(const PlayBlastsLibrary* library) { _library = library; }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<int> ClickEvent() const { return _clickEvent->AsObservable(); }
    Platform::Observable<Drag> DragEvent() const { return _dragEvent->AsObservable(); }

    void SetInitialState(int index, DTO::TcgCommon::SpecialAttack blast, int level, int cost, bool isLocked);
    // None for isAvailable locks the slot; a negative count hides its badge.
    void SetState(int index, std::optional<bool> isAvailable, int count);
    void SetPositionY(float y);
    // Needs both Group and Container; if either is empty it ends at once without a change.
    Platform::Task<> ShowAsync(bool isVisible, Platform::CancellationToken token);
    void Bump(int index);
    // Logs and answers none for an index other than 0, 1 or 2.
    PlayBlastWidget* GetWidget(int index) const;

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    const PlayBlastsLibrary* _library = nullptr;
    Root::Gameplay::Services::PlayBlastService* _blast = nullptr;
    std::unique_ptr<Platform::Subject<int>> _clickEvent;
    std::unique_ptr<Platform::Subject<Drag>> _dragEvent;
    // Holds the widget subscriptions made in SetParts, which capture this.
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View
