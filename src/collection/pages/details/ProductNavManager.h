/*
 * Declares the link between the tab buttons, the shared tab state and the sounds. Initialize must
 * run before clicks have an effect, and Dispose ends the subscriptions it made.
 */
#pragma once

#include "collection/pages/ProductDetailsService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

class ProductNavService;
class ProductNavUIController;

// Picks the page's tab: the one asked for at opening, then the player's, each with its sound.
class ProductNavManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<ProductNavService, ProductNavUIController, ProductDetailsService, Services::Audio::AudioService>;
    // Keeps references only, so the four services must outlive this manager.
    ProductNavManager(ProductNavService& nav, ProductNavUIController& view, ProductDetailsService& details, Services::Audio::AudioService& audio)
        : _nav(nav), _view(view), _details(details), _audio(audio) {}
    // The handlers capture this, so the subscriptions must end with it even if Dispose was not
    // called.
    ~ProductNavManager() override { _subscriptions.Dispose(); }

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }

    void SelectTab(ItemNavTab tab);

private:
    // Only draws: writing the tab from here would feed back into the subscription that calls it.
    void OnTabChanged(ItemNavTab tab);

    ProductNavService& _nav;
    ProductNavUIController& _view;
    ProductDetailsService& _details;
    Services::Audio::AudioService& _audio;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
