#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"
#include "shop/popups/NewShopSerieDetailsModel.h"

namespace VMR::Platform {
class RectTransform;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

class NewShopPityCardWidget;
class NewShopPityRarityWidget;

// One pity list, foil or normal: a small card per remaining card with its count, and the counts of the
// five rarities the popup sums.
class NewShopPityContainerWidget : public Platform::Behaviour {
public:
    using Cards = std::vector<NewShopPityCardModel>;
    struct Parts {
        Platform::Handle<NewShopPityRarityWidget> Common;
        Platform::Handle<NewShopPityRarityWidget> Uncommon;
        Platform::Handle<NewShopPityRarityWidget> Rare;
        Platform::Handle<NewShopPityRarityWidget> UltraRare;
        Platform::Handle<NewShopPityRarityWidget> Mythic;
        Platform::Handle<NewShopPityCardWidget> CardTemplate;
        Platform::Handle<Platform::RectTransform> CardsContainer;
    };
    NewShopPityContainerWidget() = default;
    NewShopPityContainerWidget(const NewShopPityContainerWidget&) = delete;
    ~NewShopPityContainerWidget() override;
    void SetParts(Parts parts) { _parts = std::move(parts); }

    using InjectMethod = Platform::Deps<Core::Services::Cards::DisplayCardsService>;
    void Construct(Core::Services::Cards::DisplayCardsService& display) { _display = &display; }

    // An absent or empty list shows no card and counts 0 of every rarity.
    void SetCards(const std::optional<Cards>& cards);
    void ClearCards();
    static int GetCount(const Cards& cards, DTO::TcgCommon::CardRarity rarity);
    size_t CardCount() const { return _cards.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WriteCounts(const Cards& cards);

    Parts _parts;
    Core::Services::Cards::DisplayCardsService* _display = nullptr;
    std::vector<Platform::Handle<NewShopPityCardWidget>> _cards;
    // One source for every painting, ended with the widget.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
