#pragma once

#include <memory>

#include "craft/ICraftCollection.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionCardStackService;
class NewCollectionNavigationService;

// The owned copy the item page shows, shared with the flows that replace it from outside the page (craft,
// shred, merge). An absent copy means the page is closed; the page navigates back when it sees one.
class ItemDetailsService : public Craft::ICraftItem {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    using Inject = Platform::Deps<NewCollectionNavigationService, Services::Layout::LayoutService, NewCollectionCardStackService>;
    ItemDetailsService(NewCollectionNavigationService& navigation, Services::Layout::LayoutService& layout,
                       NewCollectionCardStackService& cardStack)
        : _navigation(navigation), _layout(layout), _cardStack(cardStack) {}

    void Open(const CardPtr& card, bool forceOpenOnCraftTab = false, bool craftToAlt = false);
    void Close();
    // Tells the observers even for the copy already shown: its fields changed in place.
    void RefreshItem(CardPtr card) override { _currentItemRx->SetValueAndForceNotify(std::move(card)); }
    void OnShredCard(const CardPtr& card) { _shredCardEvent.OnNext(card); }
    void OnCancelShredCard() { _canceledShredCardEvent.OnNext(Platform::Unit{}); }

    // One-shot flags: each read clears them.
    bool GetForceOpenOnCraftTab();
    bool ConsumeForceOpenOnCraftTab() { return GetForceOpenOnCraftTab(); }
    bool GetCraftToAlt() override;
    bool ConsumeForceCraftToAlt() { return GetCraftToAlt(); }

    Platform::ReadOnlyReactiveProperty<CardPtr> CurrentItemRx() const override { return _currentItemRx->AsReadOnly(); }
    Platform::Observable<CardPtr> ShredCardEvent() const { return _shredCardEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> CanceledShredCardEvent() const { return _canceledShredCardEvent.AsObservable(); }

    bool ForceOpenOnCraftTab = false;
    bool CraftToAlt = false;

private:
    NewCollectionNavigationService& _navigation;
    Services::Layout::LayoutService& _layout;
    NewCollectionCardStackService& _cardStack;
    std::unique_ptr<Platform::ReactiveProperty<CardPtr>> _currentItemRx = std::make_unique<Platform::ReactiveProperty<CardPtr>>();
    Platform::Subject<CardPtr> _shredCardEvent;
    Platform::Subject<Platform::Unit> _canceledShredCardEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
