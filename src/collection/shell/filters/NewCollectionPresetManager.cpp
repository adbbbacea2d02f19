/*
 * Keeps the preset list, the preset chosen for each screen family and the family's filter in step.
 * Choosing replaces the current family's entry in the dictionary, the replacement applies the
 * preset to the filter, and a filter that the service publishes returns through
 * OnUpdateCurrentFilter to set the modified mark. Presets are immutable models matched by value: a
 * save swaps the entry for a new one. Index 0 of the list is the default preset and stays local,
 * so the user's own begin at 1.
 */
#include "collection/shell/filters/NewCollectionPresetManager.h"

#include <utility>

#include "account/UserService.h"
#include "cards/CollectionNetService.h"
#include "collection/shell/filters/NewCollectionFilterPresetPopup.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/ui/DropdownPresetUIController.h"
#include "overlays/popup/PopupService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/RichTextEscape.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

namespace {

// Each family listed here gets a chosen preset and a filter subscription. A family left out has
// neither, so ChosenPreset gives null for it. The order counts too, since the last one read ends
// up current.
constexpr FilterRelatedFeature PRESET_FEATURES[] = {FilterRelatedFeature::GLOBAL_LIST, FilterRelatedFeature::PRODUCT_LIST,
                                                    FilterRelatedFeature::CARD_STACK, FilterRelatedFeature::CARD_SELECTION,
                                                    FilterRelatedFeature::DECK_EDITION};

// With 3 presets, 0 to 2 pass, while -1 and 3 are refused.
bool PresetInRange(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

}  // namespace

NewCollectionPresetManager::NewCollectionPresetManager(UI::DropdownPresetUIController& ui, NewCollectionFilterPresetPopup& presetPopup,
                                                       Services::User::UserService& users, Services::Cards::CollectionNetService& net,
                                                       Services::Localization::LocalizationService& localization,
                                                       NewCollectionFiltersService& filters, Context::Popup::PopupService& popups)
    : _ui(ui), _presetPopup(presetPopup), _users(users), _net(net), _localization(localization), _filters(filters), _popups(popups) {}

NewCollectionPresetManager::~NewCollectionPresetManager() {
    _subscriptions.Dispose();
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_cancellation);
}

// The order matters: the dictionary is seeded, then its replacements are observed, then the
// filters, and loading comes last because it ends by selecting a preset, which needs all of these
// in place.
void NewCollectionPresetManager::Initialize() {
    _cancellation = std::make_unique<Platform::CancellationTokenSource>();
    // The views keep their callbacks for their whole life: after a disposal these do nothing.
    if (auto* popup = _presetPopup.Get())
        popup->OnAcceptEvent.Add(Platform::WhileAlive(*this, [this](const std::string& name) { CreatePreset(name); }));
    if (auto* ui = _ui.Get()) {
        ui->AddPresetEvent.Add(Platform::WhileAlive(*this, [this] { OnCreate(); }));
        ui->SelectOptionEvent.Add(Platform::WhileAlive(*this, [this](int index) { OnSelectPreset(index); }));
        ui->DeleteOptionEvent.Add(Platform::WhileAlive(*this, [this](int index) { OnDeletePreset(index); }));
        ui->SaveOptionEvent.Add(Platform::WhileAlive(*this, [this](int index) { OnSavePreset(index); }));
    }
    // Seeded with empty models so that a later choice replaces an entry. A first-time add would
    // not reach ObserveReplace, and the preset would not be applied.
    for (const FilterRelatedFeature feature : PRESET_FEATURES)
        if (!_currentPresetFilter.ContainsKey(feature)) _currentPresetFilter.Add(feature, std::make_shared<const NewCollectionFiltersModel>());
    _subscriptions.Add(_currentPresetFilter.ObserveReplace().Subscribe(
        [this](const Platform::DictionaryReplaceEvent<FilterRelatedFeature, ModelPtr>& replaced) {
            _filters.ApplyTo(replaced.NewValue.get(), replaced.Key);
        }));
    // Reading each family makes it current in turn: the deck edition's is current afterwards.
    for (const FilterRelatedFeature feature : PRESET_FEATURES)
        _subscriptions.Add(_filters.GetFiltersOf(feature).Subscribe(
            [this, feature](const ModelPtr& model) { OnUpdateCurrentFilter(model, feature); }));
    LoadAsync(_cancellation->Token()).Forget();
}

void NewCollectionPresetManager::Dispose() {
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_cancellation);
    _cancellation.reset();
    _subscriptions.Dispose();
}

Platform::Task<> NewCollectionPresetManager::LoadAsync(Platform::CancellationToken token) {
    // A failed refresh keeps the user already held: the presets then come from that user.
    co_await _users.RefreshAsync(token);
    // Dispose may have cancelled during the refresh. The check comes before any member is used
    // again, so a finished visit does not rebuild its list.
    if (token.IsCancellationRequested()) co_return;
    InitializePreset();
}

// Rebuilds the list from the user held now: the localized default first, then the stored records
// in their order. Without a user, only the default remains and is selected.
void NewCollectionPresetManager::InitializePreset() {
    _presets.clear();
    _presets.push_back(std::make_shared<const NewCollectionFiltersModel>(_localization.Get(DEFAULT_PRESET_KEY)));
    _initPresets.clear();
    _initIndex = 0;
    const auto user = _users.CurrentUserRx().Value();
    if (user) {
        if (user->CardFilterPresets)
            for (const auto& record : *user->CardFilterPresets) {
                // The default already takes one of the 26 places, so at most 25 records are read
                // and any after them are ignored.
                if (_presets.size() >= static_cast<size_t>(MAX_PRESET)) break;
                _initPresets.push_back(std::make_shared<const NewCollectionFiltersModel>(record));
                _presets.push_back(std::make_shared<const NewCollectionFiltersModel>(record));
            }
        _initIndex = user->SelectedCardFilterPreset.value_or(0);
    }
    RefreshPresets();
    // The stored selection counts from 1 with the default included, and 0 or no value means none.
    // A stored 3 selects index 2, the user's second preset; with only two presets in the list it
    // is out of range and falls back to the default.
    const int selection = user ? user->SelectedCardFilterPreset.value_or(0) : 0;
    OnSelectPreset(selection > 0 && static_cast<size_t>(selection) <= _presets.size() ? selection - 1 : 0);
}

void NewCollectionPresetManager::RefreshPresets() {
    auto* ui = _ui.Get();
    if (!ui) return;
    ui->ClearOptions();
    // Rows are created in list order because the indexes that come back with select, save and
    // delete are used directly on _presets. Rebuilding drops the old rows, so callers set the
    // selection again afterwards.
    for (size_t i = 0; i < _presets.size(); ++i) ui->CreateOption(Label(_presets[i]), i == 0);
    ui->EnableAddPreset(_presets.size() < static_cast<size_t>(MAX_PRESET));
}

void NewCollectionPresetManager::OnCreate() {
    if (auto* popup = _presetPopup.Get()) popup->Show(true);
}

void NewCollectionPresetManager::CreatePreset(const std::string& name) {
    // Only the add entry leads here, and it is hidden at the limit; a late accept still keeps the limit.
    if (_presets.size() >= static_cast<size_t>(MAX_PRESET)) return;
    const auto current = _filters.CurrentFilters();
    // A modified filter becomes the new preset's content; an unmodified one gives an empty preset.
    // The flag is read before ChoosePreset, since the filter applied there can come back through
    // OnUpdateCurrentFilter and rewrite it.
    auto preset = _isCurrentFilterModified && current ? std::make_shared<NewCollectionFiltersModel>(*current)
                                                      : std::make_shared<NewCollectionFiltersModel>();
    preset->Name = name;
    ModelPtr stored = std::move(preset);
    ChoosePreset(stored);
    _presets.push_back(stored);
    RefreshPresets();
    if (auto* ui = _ui.Get()) ui->SetSelected(static_cast<int>(_presets.size()) - 1);
    _isCurrentFilterModified = false;
}

// Applies the preset to the current family and moves the selection. Nothing is sent: the server
// learns of the new selection with the next save.
void NewCollectionPresetManager::OnSelectPreset(int index) {
    if (!PresetInRange(index, _presets.size())) return;
    ChoosePreset(std::make_shared<const NewCollectionFiltersModel>(*_presets[static_cast<size_t>(index)]));
    if (auto* ui = _ui.Get()) ui->SetSelected(index);
}

void NewCollectionPresetManager::OnDeletePreset(int index) {
    if (!PresetInRange(index, _presets.size())) return;
    const auto confirm = Platform::WhileAlive(*this, [this, index] {
        // The list may have been rebuilt while the popup waited for an answer, so the index is
        // checked again before the erase.
        if (!PresetInRange(index, _presets.size())) return;
        _presets.erase(_presets.begin() + index);
        RefreshPresets();
        // The chosen preset and the filter stay as they are; only the row is looked up again. With
        // index 3 chosen, deleting index 1 moves the selection to 2. If the chosen preset itself
        // went and no equal one is left, row 0 is selected.
        if (auto* ui = _ui.Get()) ui->SetSelected(ChosenPosition());
    });
    _popups.DisplayQuitable(_localization.Get(DELETE_MESSAGE_KEY), _localization.Get(DELETE_TITLE_KEY), nullptr,
                            {{_localization.Get(DELETE_BUTTON_KEY), confirm}});
}

void NewCollectionPresetManager::OnSavePreset(int index) {
    // The default preset is never stored: a save over it would be lost.
    if (index == 0 || !PresetInRange(index, _presets.size())) return;
    const auto current = _filters.CurrentFilters();
    if (!current) return;
    _presets[static_cast<size_t>(index)] = std::make_shared<const NewCollectionFiltersModel>(*current);
    if (auto* ui = _ui.Get()) ui->SetSelectedText(Label(ChosenPreset()));
    // Must come before UpdateUserPresets, which finds the selection by comparing the chosen preset
    // with the list. The choice from before the save may no longer equal any entry, and the
    // position would then be 0.
    ChoosePreset(_presets[static_cast<size_t>(index)]);
    _isCurrentFilterModified = false;
    UpdateUserPresets();
    if (auto* ui = _ui.Get()) ui->ShowOptions(false);
}

void NewCollectionPresetManager::OnUpdateCurrentFilter(const ModelPtr& model, FilterRelatedFeature) {
    // Always against the current family's preset, whichever family published.
    const ModelPtr preset = ChosenPreset();
    if (!preset) return;
    _isCurrentFilterModified = !preset->IsEquals(model.get());
    if (auto* ui = _ui.Get()) ui->SetSelectedText(Label(preset) + (_isCurrentFilterModified ? std::string(MODIFIED_MARK) : std::string()));
}

// Sends the list without the default, but only when the presets or the selection differ from what
// was last loaded or sent. The check for an empty list also guards the begin() + 1 below.
void NewCollectionPresetManager::UpdateUserPresets() {
    if (!_users.CurrentUserRx().Value() || _presets.empty()) return;
    const int position = ChosenPosition();
    std::vector<ModelPtr> stored(_presets.begin() + 1, _presets.end());
    if (stored.size() > static_cast<size_t>(MAX_PRESET - 1)) stored.resize(static_cast<size_t>(MAX_PRESET - 1));
    // _initIndex counts from 1 like the stored selection, so position 2 is compared and sent as 3,
    // which InitializePreset turns back into 2.
    if (EqualsFiltersList(&stored, &_initPresets) && position + 1 == _initIndex) return;
    // What was sent is what the server holds next: an undone change saved again is sent too.
    _initPresets.clear();
    for (const auto& preset : stored) _initPresets.push_back(std::make_shared<const NewCollectionFiltersModel>(*preset));
    _initIndex = position + 1;
    if (!_cancellation) return;
    _net.UpdateUserPresetsAsync(stored, position + 1, _cancellation->Token()).Forget();
}

// Applies a filter to a family without changing its chosen preset, so the preset stays the one
// that the result is compared with.
void NewCollectionPresetManager::OnPresetUpdate(const NewCollectionFiltersModel* filter, FilterRelatedFeature feature) {
    _filters.ApplyTo(filter, feature);
}

// Order counts: the same presets in another order are unequal. Two empty lists are equal, but a
// null list equals nothing, not even another null, and neither does a list with a null entry in a.
bool NewCollectionPresetManager::EqualsFiltersList(const std::vector<ModelPtr>* a, const std::vector<ModelPtr>* b) {
    if (!a || !b || a->size() != b->size()) return false;
    for (size_t i = 0; i < a->size(); ++i) {
        const auto& mine = (*a)[i];
        if (!mine || !mine->IsEquals((*b)[i].get())) return false;
    }
    return true;
}

NewCollectionPresetManager::ModelPtr NewCollectionPresetManager::ChosenPreset() const {
    ModelPtr preset;
    _currentPresetFilter.TryGetValue(_filters.CurrentFeature(), preset);
    return preset;
}

void NewCollectionPresetManager::ChoosePreset(ModelPtr preset) { _currentPresetFilter.Set(_filters.CurrentFeature(), std::move(preset)); }

// Compared by value because OnSelectPreset chooses a copy, whose pointer is not in the list. Of
// several equal presets the first one wins.
int NewCollectionPresetManager::ChosenPosition() const {
    const ModelPtr chosen = ChosenPreset();
    if (!chosen) return 0;
    for (size_t i = 0; i < _presets.size(); ++i)
        if (chosen->IsEquals(_presets[i].get())) return static_cast<int>(i);
    return 0;
}

std::string NewCollectionPresetManager::Label(const ModelPtr& preset) {
    // Preset names are the player's own text.
    return preset ? Utils::RichTextEscape::Escape(preset->Name.value_or(std::string())) : std::string();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
