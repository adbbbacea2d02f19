/*
 * Turns the on-screen sort list into the filter's sort order. Initialize hooks the manager to the
 * list controller's events and to each widget's switch, and the handlers all end in OnReorder,
 * which reads the complete list again and hands it to the filter service. No copy of the order is
 * kept here: the widgets' places and switches are the only state. The controller's Awake has to
 * run before Initialize, because it fills the Widgets that Initialize walks.
 */
#include "collection/shell/filters/NewCollectionSortManager.h"

#include <algorithm>
#include <stdexcept>

#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/filters/NewCollectionSortUIController.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

using DTO::TcgCommon::CardBattleSortName;

NewCollectionSortManager::NewCollectionSortManager(NewCollectionSortUIController& ui, NewCollectionFiltersService& filter,
                                                   Services::Audio::AudioService& audio)
    : _ui(ui), _filter(filter), _audio(audio) {}

// Disposes the click subscriptions first, since their callbacks hold a raw pointer to this
// manager. After an earlier Dispose the token is already null here.
NewCollectionSortManager::~NewCollectionSortManager() {
    _subscriptions.Dispose();
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
}

void NewCollectionSortManager::Initialize() {
    _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    // These three callbacks are not kept in _subscriptions; WhileAlive ties them to this manager
    // instead.
    _ui.OnReorder.Add(Platform::WhileAlive(*this, [this] { OnReorder(); }));
    _ui.OnDirectionChanged.Add(Platform::WhileAlive(*this, [this](SortType type, bool isDesc) { OnDirectionChanged(type, isDesc); }));
    _ui.OnResetRequested.Add(Platform::WhileAlive(*this, [this] { OnReset(); }));
    for (const auto& handle : _ui.Widgets)
        if (auto* widget = handle.Get())
            if (auto* toggle = widget->Toggle())
                _subscriptions.Add(toggle->ClickEvent().Subscribe(
                    [this, weak = Platform::Handle<SortWidget>(widget)](const Platform::Unit&) { OnClick(weak.Get()); }));
}

void NewCollectionSortManager::Dispose() {
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
    _subscriptions.Dispose();
}

// Priority comes from the place in the hierarchy, not from the order of Widgets, which dragging
// leaves as it was. If Widgets holds Grade, Id, Power and their sibling indexes are 2, 0, 1, the
// result is Id, Power, Grade. Indexes compare properly only while all widgets share one parent, so
// call this after a dragged widget is back in the list.
std::vector<DTO::TcgApi::CardBattleSortOrder> NewCollectionSortManager::BuildSortOptions() const {
    std::vector<SortWidget*> widgets;
    for (const auto& handle : _ui.Widgets)
        if (auto* widget = handle.Get()) widgets.push_back(widget);
    std::stable_sort(widgets.begin(), widgets.end(), [](const SortWidget* a, const SortWidget* b) {
        return a->GetGameObject().GetTransform().GetSiblingIndex() < b->GetGameObject().GetTransform().GetSiblingIndex();
    });
    std::vector<DTO::TcgApi::CardBattleSortOrder> keys;
    keys.reserve(widgets.size());
    for (const SortWidget* widget : widgets)
        keys.push_back({widget->GetIsDesc() ? DTO::TcgCommon::SortOrderDirection::DESC : DTO::TcgCommon::SortOrderDirection::ASC,
                        MapToCardBattleSortName(widget->Type())});
    return keys;
}

// Without a default label the compiler can warn about a new SortType that has no case; a value
// cast from outside the enum falls through to the throw.
CardBattleSortName NewCollectionSortManager::MapToCardBattleSortName(SortType type) {
    switch (type) {
        case SortType::Animation: return CardBattleSortName::ANIMATION_LEVEL;
        case SortType::Element: return CardBattleSortName::ELEMENTS;
        case SortType::Grade: return CardBattleSortName::RANK_GRADE;
        case SortType::Alphabetical: return CardBattleSortName::NAME;
        case SortType::Id: return CardBattleSortName::ID;
        case SortType::Numbering: return CardBattleSortName::NUMBERING;
        case SortType::Power: return CardBattleSortName::POWER;
        case SortType::Rarity: return CardBattleSortName::RARITY;
    }
    throw std::out_of_range("type");
}

void NewCollectionSortManager::OnReorder() { _filter.SetSortOrder(BuildSortOptions()); }

void NewCollectionSortManager::OnDirectionChanged(SortType, bool) { OnReorder(); }

// The switch is flipped here before the order is read, so the new direction is already in the
// keys. A widget that is gone skips the flip, but the order is still sent.
void NewCollectionSortManager::OnClick(SortWidget* widget) {
    if (widget) widget->SetDesc(!widget->GetIsDesc());
    OnReorder();
}

void NewCollectionSortManager::OnReset() {
    _audio.PlaySound(Services::Audio::AudioMiscSounds::sfx_reset, std::nullopt, 0.0f);
    // The controller has already put the widgets back and raises only its reset event, so without
    // this call the filter would keep the old order.
    OnReorder();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
