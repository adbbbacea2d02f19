/*
 * Declares a fold-out menu with three actions, each offered as an observable. Button clicks feed
 * private subjects from Start on, so callers can subscribe earlier and never touch the buttons
 * themselves.
 */
#pragma once

#include <memory>

#include "collection/shell/ui/NewCollectionBaseRollingMenu.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

// The deck page's pop-out menu: copy, export and delete. The page's settings menu carries these actions.
class NewCollectionDeckContentRollingMenuUIController : public NewCollectionBaseRollingMenu {
public:
    struct Parts {
        Platform::Handle<Platform::Button> CopyButton;
        Platform::Handle<Platform::Button> ExportButton;
        Platform::Handle<Platform::Button> DeleteButton;
    };
    NewCollectionDeckContentRollingMenuUIController() = default;
    // The subjects are not copied; their default initialisers run here too, so a copy gets three
    // new ones and its clicks do not reach the source's observers.
    NewCollectionDeckContentRollingMenuUIController(const NewCollectionDeckContentRollingMenuUIController& other)
        : NewCollectionBaseRollingMenu(other), _parts(other._parts) {}
    ~NewCollectionDeckContentRollingMenuUIController() override { _buttons.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Exposes the subject as an observable only, so raising it stays inside this class.
    Platform::Observable<Platform::Unit> CopyClickEvent() const { return _copy->AsObservable(); }
    Platform::Observable<Platform::Unit> ExportClickEvent() const { return _export->AsObservable(); }
    Platform::Observable<Platform::Unit> DeleteClickEvent() const { return _delete->AsObservable(); }
    void EnableCopy(bool enable);
    void Close() {}

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _copy = std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::Subject<Platform::Unit>> _export = std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::Subject<Platform::Unit>> _delete = std::make_unique<Platform::Subject<Platform::Unit>>();
    // Kept apart from the base's own subscriptions, which are private there, so this class has to
    // dispose them itself.
    Platform::CompositeDisposable _buttons;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
