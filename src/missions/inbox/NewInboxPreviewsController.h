/*
 * Declares the list as a behaviour that is given its parts from outside, takes models in and gives
 * clicks out as observables, so the logic behind it needs no access to the widgets. SetParts comes
 * first: until then the handles are empty, updates do nothing and the button events are tied to no
 * button.
 */
#pragma once

#include <string>
#include <vector>

#include "missions/inbox/NewInboxMailPreviewModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
}  // namespace VMR::Platform
namespace VMR::Assets::Core::Scenes::Transition::NewInbox::Scene {
class NewInboxMailPreviewsPoolContainer;
}

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

// The list half of the inbox: the pooled lines, the empty-list notice and the two buttons.
class NewInboxPreviewsController : public Platform::Behaviour {
public:
    using MailPool = Assets::Core::Scenes::Transition::NewInbox::Scene::NewInboxMailPreviewsPoolContainer;
    using Models = std::vector<Logic::NewInboxMailPreviewModelPtr>;

    struct Parts {
        Platform::Handle<MailPool> PoolContainer;
        Platform::Handle<Platform::GameObject> NoMessageContainer;
        Platform::Handle<Platform::Button> TrashButton;
        Platform::Handle<Platform::Button> ReadAllButton;
    };
    NewInboxPreviewsController() = default;
    // Copies the base and the parts only. The copy starts with its own empty subscriptions and its
    // own subject, so it does not publish to the listeners of the source, and its lines report
    // clicks only after UpdatePreviewClickEvents.
    NewInboxPreviewsController(const NewInboxPreviewsController& other) : Platform::Behaviour(other), _parts(other._parts) {}
    ~NewInboxPreviewsController() override;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Logic::NewInboxMailPreviewModelPtr> PreviewClickEvent() const { return _previewClickEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> TrashButtonClickEvent() const;
    Platform::Observable<Platform::Unit> ReadAllButtonClickEvent() const;

    void SetPreviewsPanelVisible(bool visible);
    void UpdatePreviews(const Models& models);
    void UpdatePreviewClickEvents();
    void UpdateEntry(const std::string& uuid);
    void RemoveEntry(const std::string& uuid);
    void EnableTrash(bool enabled);
    void EnableReadAll(bool enabled);
    void EnableNoMessage(bool enabled);

protected:
    // The destructor disposes the same subscriptions, which covers an object that goes away
    // without this call.
    void OnDestroy() override { _entrySubs.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // One subscription for each live line, rebuilt by UpdatePreviewClickEvents.
    Platform::CompositeDisposable _entrySubs;
    // Separate from the line subscriptions, so a listener subscribes once and stays connected when
    // the list is refilled.
    Platform::Subject<Logic::NewInboxMailPreviewModelPtr> _previewClickEvent;
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene
