/*
 * Builds the scrolling list of shop sections and is the single point through which callers reach
 * its widgets. Show clears the previous list and creates a header and rows per section, while the
 * arks and stones blocks are standing objects that are activated and moved into place. Clicks from
 * rows and headers are forwarded into two streams owned here, so subscribers outlast a rebuild.
 * Reward pairs travel up from tile to row to section and are returned as one list.
 */
#include "shop/sections/NewShopSectionsController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/InstantiationService.h"
#include "shop/sections/NewShopConvertAndClaimWidget.h"
#include "shop/sections/NewShopSectionHeaderWidget.h"
#include "shop/sections/NewShopSectionRowWidget.h"

namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View {

using namespace Platform;
using DTO::TcgApi::EShopSection;
using Widgets::NewShopConvertAndClaimWidget;
using Widgets::NewShopItemWidget;
using Widgets::NewShopSectionHeaderWidget;
using Widgets::NewShopSectionRowWidget;

void NewShopSectionsController::Awake() {
    // The row template is hidden for good and its copies are activated; the two blocks are hidden
    // until a section of their currency is shown.
    if (auto* row = _parts.RowTemplate.Get()) row->GetGameObject().SetActive(false);
    if (auto* stones = _parts.Stones.Get()) stones->GetGameObject().SetActive(false);
    if (auto* arks = _parts.Arks.Get()) arks->GetGameObject().SetActive(false);
}

void NewShopSectionsController::OnDestroy() {
    _forwards.Dispose();
    _mainClickEvent.Dispose();
    _infoClickEvent.Dispose();
}

std::optional<NewShopSectionsController::Pairs> NewShopSectionsController::Show(const std::vector<Section>& sections) {
    // Runs even for an empty list, so showing no sections empties the view.
    Clear();
    if (sections.empty()) return std::nullopt;
    std::optional<Pairs> pairs;
    for (const Section& section : sections) {
        // Showcase sections get neither header nor rows here.
        if (section.Type == EShopSection::SHOWCASE) continue;
        if (auto shown = ShowSection(section)) {
            // The list comes into being with the first section that has rewards; without one the
            // result stays absent, not empty.
            if (!pairs) pairs.emplace();
            pairs->insert(pairs->end(), shown->begin(), shown->end());
        }
    }
    return pairs;
}

std::optional<NewShopSectionsController::Pairs> NewShopSectionsController::ShowSection(const Section& section) {
    auto* container = _parts.Container.Get();
    if (!container || !_instantiation) return std::nullopt;
    std::optional<Pairs> pairs;
    if (auto* headerTemplate = _parts.HeaderTemplate.Get()) {
        NewShopSectionHeaderWidget& header = _instantiation->Instantiate(*headerTemplate, container);
        header.Set(&section);
        // Sends the whole section instead of the series that the header reports. It is captured by
        // value, since the vector passed to Show need not live until the click.
        _forwards.Add(header.InfoEvent().Subscribe([this, section](const DTO::TcgCommon::ECardSerie&) { _infoClickEvent.OnNext(section); }));
        header.GetGameObject().SetActive(true);
        // Keeps the first header of a type: if two sections share one, GetHeader finds the
        // earlier, while the list below holds both so that Clear destroys both.
        _headers.try_emplace(section.Type, header);
        _allHeaders.emplace_back(header);
    }
    if (auto* rowTemplate = _parts.RowTemplate.Get())
        for (const auto& items : section.Rows) {
            NewShopSectionRowWidget& row = _instantiation->Instantiate(*rowTemplate, container);
            row.GetGameObject().SetActive(true);
            // Subscribed per row but sent on through one subject, so a listener need not know
            // which row was clicked.
            _forwards.Add(row.MainClickEvent().Subscribe([this](const Item& item) { _mainClickEvent.OnNext(item); }));
            if (auto shown = row.Show(items)) {
                if (!pairs) pairs.emplace();
                pairs->insert(pairs->end(), shown->begin(), shown->end());
            }
            _rows.emplace_back(row);
        }
    NewShopConvertAndClaimWidget* block = nullptr;
    if (section.Type == EShopSection::CURRENCY_ARK) block = _parts.Arks.Get();
    if (section.Type == EShopSection::CURRENCY_STONE) block = _parts.Stones.Get();
    if (block) {
        block->GetGameObject().SetActive(true);
        // The block is not created anew like the header and rows, so it has to be moved behind the
        // siblings that exist by now. As sections are handled in order, a later currency section
        // places its block after the earlier one.
        block->GetTransform().SetAsLastSibling();
    }
    return pairs;
}

void NewShopSectionsController::Clear() {
    // Cuts the forwards before their sources are destroyed; the two outgoing subjects are left
    // alone, so outside subscribers remain.
    _forwards.Clear();
    for (auto& header : _allHeaders)
        if (auto* live = header.Get()) Destroy(live->GetGameObject());
    for (auto& row : _rows)
        if (auto* live = row.Get()) Destroy(live->GetGameObject());
    _allHeaders.clear();
    // Holds handles to the same headers as the full list, so it is emptied without destroying
    // anything.
    _headers.clear();
    _rows.clear();
}

void NewShopSectionsController::EnableContainer(bool state) {
    if (auto* container = _parts.Container.Get()) container->GetGameObject().SetActive(state);
    // The spinner is the exact opposite of the container: false hides the list and shows the
    // spinner, true swaps them back.
    if (auto* spinner = _parts.Spinner.Get()) spinner->SetActive(!state);
}

NewShopItemWidget* NewShopSectionsController::GetItemWidget(const std::string& sku) const {
    // Searches in display order and returns the first match, so a SKU that appears in two rows
    // yields the tile of the upper one. The result can be destroyed by the next Show and should be
    // looked up again after it.
    for (const auto& row : _rows)
        if (auto* live = row.Get())
            if (auto* tile = live->GetItem(sku)) return tile;
    return nullptr;
}

NewShopSectionHeaderWidget* NewShopSectionsController::GetHeader(EShopSection section) const {
    const auto found = _headers.find(section);
    // Null both when no section of that type was shown and when its header no longer exists.
    return found == _headers.end() ? nullptr : found->second.Get();
}

// One place maps the flag to a block, true for stones and false for arks; it can return null,
// which is why the callers check.
NewShopConvertAndClaimWidget* NewShopSectionsController::Block(bool isStones) const { return isStones ? _parts.Stones.Get() : _parts.Arks.Get(); }

void NewShopSectionsController::SetClaimInteractable(bool isStones, bool isInteractable) {
    if (auto* block = Block(isStones)) {
        block->SetClaimInteractable(isInteractable);
        // The claimed overlay mirrors the button: passing false disables the claim and shows the
        // overlay, passing true does the reverse.
        block->EnableClaimed(!isInteractable);
    }
}

void NewShopSectionsController::SetConvertInteractable(bool isStones, bool isInteractable) {
    if (auto* block = Block(isStones)) block->SetConvertInteractable(isInteractable);
}

void NewShopSectionsController::SetClaimQuantity(bool isStones, int amount) {
    if (auto* block = Block(isStones)) block->SetClaimQuantity(std::to_string(amount));
}

void NewShopSectionsController::SetTimeRemaining(bool isStones, const std::string& text) {
    if (auto* block = Block(isStones)) block->SetTimeRemaining(text);
}

void NewShopSectionsController::SetVudoruConvertRatio(const std::string& text) {
    // Goes to the arks block, the one that the flag value false selects.
    if (auto* block = Block(false)) block->SetRatio(text);
}

void NewShopSectionsController::SetStoneConvertRatio(const std::string& text) {
    if (auto* block = Block(true)) block->SetRatio(text);
}

void NewShopSectionsController::SetAlpha(float alpha) {
    if (auto* group = _parts.CGroup.Get()) group->SetAlpha(alpha);
}

void NewShopSectionsController::SetScrollRectVerticalPos(float value) {
    // Scrolls by placing the container directly; x is read back and kept, so just the vertical
    // position changes.
    if (auto* container = _parts.Container.Get()) container->SetAnchoredPosition({container->AnchoredPosition().x, value});
}

Observable<Unit> NewShopSectionsController::StonesClaimEvent() const {
    if (auto* block = Block(true)) return block->ClaimEvent();
    // Without a block the caller still receives an observable, as in the three methods that
    // follow. The block is looked up at the time of the call, so the parts have to be set before
    // subscribing.
    return Observable<Unit>();
}

Observable<Unit> NewShopSectionsController::ArksClaimEvent() const {
    if (auto* block = Block(false)) return block->ClaimEvent();
    return Observable<Unit>();
}

Observable<Unit> NewShopSectionsController::StonesConvertEvent() const {
    if (auto* block = Block(true)) return block->ConvertEvent();
    return Observable<Unit>();
}

Observable<Unit> NewShopSectionsController::ArksConvertEvent() const {
    if (auto* block = Block(false)) return block->ConvertEvent();
    return Observable<Unit>();
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Content::Sections::View
