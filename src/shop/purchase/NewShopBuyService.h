#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "shop/content/NewShopItemModel.h"

namespace VMR::Core::Scenes::Main::NewShop::Services {

// The channel between the item lists and the buy popup: a tile or a bundle asks for a preview here.
class NewShopBuyService {
public:
    NewShopBuyService() = default;
    NewShopBuyService(const NewShopBuyService&) = delete;
    NewShopBuyService& operator=(const NewShopBuyService&) = delete;

    Platform::Observable<Common::Models::NewShopItemModel> PreviewItemEvent() const { return _previewItemSubject.AsObservable(); }
    void PreviewItem(const Common::Models::NewShopItemModel& item) { _previewItemSubject.OnNext(item); }

private:
    Platform::Subject<Common::Models::NewShopItemModel> _previewItemSubject;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services
