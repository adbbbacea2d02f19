/*
 * Declares a grid whose cells are filled through the ApplyModel hook of the pooling base and whose
 * clicks leave as two streams of models. Construct has to run before cells are filled, because the
 * selection marks depend on the services it resolves.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "profile/ui/CosmeticPoolEntry.h"
#include "ui/pooling/GridPoolContainer.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {
class NewProfileDataService;
class NewProfileCosmeticService;
class EmoteService;
}  // namespace VMR::Core::Scenes::Transition::Profile::Service

namespace VMR::Core::Scenes::Transition::Profile::UI {

// A grid of cosmetics: each cell shows its item, locked when not owned, marked while it is the selection
// being edited (or, for emotes, one of the selected ones), and reports its clicks.
class CosmeticPoolContainer : public Core::UI::GridPoolContainer<Service::CosmeticPoolEntry, Service::CosmeticModelPtr> {
public:
    using Base = Core::UI::GridPoolContainer<Service::CosmeticPoolEntry, Service::CosmeticModelPtr>;

    CosmeticPoolContainer() = default;
    // Copies the services but neither subjects nor subscriptions: the default initializers give
    // the copy subjects of its own. A listener on the original therefore hears nothing from the
    // copy. The unique_ptr members would otherwise make the class non-copyable.
    CosmeticPoolContainer(const CosmeticPoolContainer& other)
        : Base(other), _profile(other._profile), _cosmetic(other._cosmetic), _emote(other._emote) {}
    ~CosmeticPoolContainer() override;

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

    // Subscribers see only the observable side; emitting stays with this class.
    Platform::Observable<Service::CosmeticModelPtr> ClickOnCosmeticEvent() const { return _clickOnCosmetic->AsObservable(); }
    Platform::Observable<Service::CosmeticModelPtr> ShowVideoPreviewEvent() const { return _showVideoPreview->AsObservable(); }

protected:
    void ApplyModel(Service::CosmeticPoolEntry& entry, const Service::CosmeticModelPtr& previousModel,
                    const Service::CosmeticModelPtr& model) override;
    void OnDestruction() override;
    void OnDestroy() override;

private:
    // Not owned, and null until Construct finds the service.
    Service::NewProfileDataService* _profile = nullptr;
    Service::NewProfileCosmeticService* _cosmetic = nullptr;
    Service::EmoteService* _emote = nullptr;
    std::unique_ptr<Platform::Subject<Service::CosmeticModelPtr>> _clickOnCosmetic =
        std::make_unique<Platform::Subject<Service::CosmeticModelPtr>>();
    std::unique_ptr<Platform::Subject<Service::CosmeticModelPtr>> _showVideoPreview =
        std::make_unique<Platform::Subject<Service::CosmeticModelPtr>>();
    // Keyed by the cell's address, which serves as identity only and is never followed. Declared
    // after the subjects, so it is destroyed before them and no click callback outlives the
    // subject it calls.
    std::map<const Service::CosmeticPoolEntry*, std::unique_ptr<Platform::CompositeDisposable>> _entryDisposables;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
