#pragma once

#include <functional>
#include <memory>

#include "inventory/result/OpeningPoolEntry.h"
#include "platform/task/Tasks.h"
#include "ui/pooling/GridPoolContainer.h"

namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}

namespace VMR::Core::Scenes::Transition::OpeningResult {

// The summary's grid of every card obtained; each visible cell paints its card in the compact form.
class OpeningPoolContainer : public UI::GridPoolContainer<OpeningPoolEntry, std::shared_ptr<Services::Cards::CardModel>> {
public:
    using Base = UI::GridPoolContainer<OpeningPoolEntry, std::shared_ptr<Services::Cards::CardModel>>;

    OpeningPoolContainer() = default;
    OpeningPoolContainer(const OpeningPoolContainer& other) : Base(other), _display(other._display) {}
    ~OpeningPoolContainer() override;

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

    // Called for every entry the grid creates from now on: it sizes its pool again once laid out.
    void SetEntryCreated(std::function<void(OpeningPoolEntry&)> created) { _entryCreated = std::move(created); }

protected:
    void ApplyModel(OpeningPoolEntry& entry, const std::shared_ptr<Services::Cards::CardModel>& previousModel,
                    const std::shared_ptr<Services::Cards::CardModel>& model) override;
    void CreateEntry(OpeningPoolEntry& entry) override;
    void OnDestruction() override;
    void OnDestroy() override;

private:
    Services::Cards::DisplayCardsService* _display = nullptr;
    std::function<void(OpeningPoolEntry&)> _entryCreated;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
};

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
