#pragma once

#include <memory>
#include <vector>

#include "contracts/api/records/CardBattleSortOrder.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

class NewCollectionFiltersService;
class NewCollectionSortUIController;
class SortWidget;

// The sort section's logic: after each change of the list on screen, every key of the list, top first,
// becomes the current filter's sort order. The list is never redrawn from a filter: a preset's keys
// last until the player's next change in the list.
class NewCollectionSortManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    enum class SortType { Animation = 0, Element = 1, Grade = 2, Alphabetical = 3, Id = 4, Numbering = 5, Power = 6, Rarity = 7 };
    // By name in the scene's record.
    friend constexpr auto JsonEnumTable(SortType) {
        using enum SortType;
        return Utils::Json::MakeEnumTable<SortType>({{Animation, "Animation"},
                                                     {Element, "Element"},
                                                     {Grade, "Grade"},
                                                     {Alphabetical, "Alphabetical"},
                                                     {Id, "Id"},
                                                     {Numbering, "Numbering"},
                                                     {Power, "Power"},
                                                     {Rarity, "Rarity"}})
            .ByName();
    }
    static constexpr int SORT_TYPE_COUNT = 8;

    using Inject = Platform::Deps<NewCollectionSortUIController, NewCollectionFiltersService, Services::Audio::AudioService>;
    NewCollectionSortManager(NewCollectionSortUIController& ui, NewCollectionFiltersService& filter, Services::Audio::AudioService& audio);
    ~NewCollectionSortManager() override;
    NewCollectionSortManager(const NewCollectionSortManager&) = delete;
    NewCollectionSortManager& operator=(const NewCollectionSortManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    std::vector<DTO::TcgApi::CardBattleSortOrder> BuildSortOptions() const;
    // Throws std::out_of_range naming "type" outside the table.
    static DTO::TcgCommon::CardBattleSortName MapToCardBattleSortName(SortType type);
    void OnReorder();
    void OnDirectionChanged(SortType type, bool isDesc);
    void OnClick(SortWidget* widget);
    void OnReset();

private:
    NewCollectionSortUIController& _ui;
    NewCollectionFiltersService& _filter;
    Services::Audio::AudioService& _audio;
    Platform::CompositeDisposable _subscriptions;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
