#pragma once

#include "collection/shell/ui/NewCollectionBaseRollingMenu.h"
#include <memory>

#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

// The pop-out menu of the set list and a set's products: the blast menu and the shred selection.
class NewCollectionGeneralRollingMenuUIController : public NewCollectionBaseRollingMenu {
public:
    struct Parts {
        Platform::Handle<Platform::Button> SaButton;
        Platform::Handle<Platform::Button> ShredButton;
        // The whole menu, open button included.
        Platform::Handle<Platform::GameObject> Root;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The menu as the set list and a set's products place it, at their lower right: the open button under a
    // hidden column of the blast and shred buttons.
    static NewCollectionGeneralRollingMenuUIController& Build(Platform::Transform& parent);

    NewCollectionGeneralRollingMenuUIController() = default;
    NewCollectionGeneralRollingMenuUIController(const NewCollectionGeneralRollingMenuUIController& other)
        : NewCollectionBaseRollingMenu(other), _parts(other._parts) {}
    ~NewCollectionGeneralRollingMenuUIController() override { _buttons.Dispose(); }

    Platform::Observable<Platform::Unit> SAClickEvent() const { return _saClick->AsObservable(); }
    Platform::Observable<Platform::Unit> ShredClickEvent() const { return _shredClick->AsObservable(); }
    void EnableShred(bool enable);
    void Show();
    void CloseAndHide();

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _saClick = std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::Subject<Platform::Unit>> _shredClick = std::make_unique<Platform::Subject<Platform::Unit>>();
    Platform::CompositeDisposable _buttons;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
