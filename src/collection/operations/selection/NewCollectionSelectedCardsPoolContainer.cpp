#include "collection/operations/selection/NewCollectionSelectedCardsPoolContainer.h"

#include <optional>
#include <string>

#include "cards/DisplayCardsService.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "platform/di/DiContainer.h"
#include "platform/task/Task.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

using Services::Cards::SquareCardUIDisplayer;

namespace SelectedCardsPaint {

// The rank or grade goes on after the paint, which lays the square out afresh.
Platform::Task<> PaintWithAdvancementAsync(Services::Cards::DisplayCardsService* display, std::shared_ptr<Services::Cards::CardModel> model,
                                           Platform::Handle<SquareCardUIDisplayer> target, Platform::CancellationToken token) {
    if (display) co_await display->DisplayCardAsync(model, target.Get(), true, token, std::nullopt, std::nullopt, std::nullopt, true, false);
    auto* square = target.Get();
    if (!square || token.IsCancellationRequested()) co_return;
    const bool standard = model->Advancement == DTO::TcgCommon::CardAdvancement::STANDARD;
    square->EnableGradeContainer(!standard);
    square->EnableRankContainer(standard);
    if (!standard) co_return;
    square->SetRankText(std::to_string(model->Rank));
    square->SetRankFill(model->Rank, NewCollectionSelectedCardsPoolContainer::MAX_RANK);
}

}  // namespace SelectedCardsPaint

void NewCollectionSelectedCardsPoolContainer::Construct(Platform::DiContainer& container) {
    Core::UI::BasePoolContainer<NewCollectionSquarePoolEntry, CardPtr>::Construct(container);
    _display = container.TryResolve<Services::Cards::DisplayCardsService>();
}

Core::UI::Clickable* NewCollectionSelectedCardsPoolContainer::ClickableOf(NewCollectionSquarePoolEntry& entry) const {
    auto* widget = entry.Displayer.Get();
    auto* square = widget ? widget->Square() : nullptr;
    return square ? square->GetParts().Clickable.Get() : nullptr;
}

void NewCollectionSelectedCardsPoolContainer::ApplyModel(NewCollectionSquarePoolEntry& entry, const CardPtr& previousModel,
                                                         const CardPtr& model) {
    (void)previousModel;
    Rebind(entry);
    auto* widget = entry.Displayer.Get();
    auto* square = widget ? widget->Square() : nullptr;
    if (!square || !model) return;
    SelectedCardsPaint::PaintWithAdvancementAsync(_display, model, Platform::Handle<SquareCardUIDisplayer>(square), PaintToken(entry))
        .Forget();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
