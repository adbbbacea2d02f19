/*
 * Turns the fetched blast list into carousel items and drives the panel around them. Initialize
 * subscribes to the service and the panel's events, then starts the fetch, which ends in
 * BuildItems. A focus request only moves the carousel; the selection itself is made in SelectSA,
 * when the carousel reports a focused index. Confirming passes on the widget SelectSA stored last.
 * The widget list and the carousel share their indices, and the asynchronous steps run on the
 * token of _tokenLife, which Dispose cancels.
 */
#include "collection/decks/NewCollectionDeckSAManager.h"

#include "cards/DeckNetService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "collection/decks/DeckBlastDisplayDataModel.h"
#include "collection/decks/DeckBlastLevelDetailsWidget.h"
#include "collection/decks/NewCollectionDeckSAService.h"
#include "collection/decks/NewCollectionDeckSAUIController.h"
#include "collection/decks/NewCollectionSAWidget.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/di/InstantiationService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "ui/widgets/CarouselController.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using namespace Platform;
using DTO::TcgCommon::SpecialAttack;
using DTO::TcgCommon::SpecialAttackStatus;

NewCollectionDeckSAManager::NewCollectionDeckSAManager(NewCollectionDeckSAService& service, NewCollectionDeckSAUIController& ui,
                                                       Services::Cards::DeckNetService& net, Services::Localization::LocalizationService& localization,
                                                       Services::Instantiation::InstantiationService& instantiation,
                                                       Services::Navigation::Back::BackService& back, NewCollectionNavigationService& nav,
                                                       Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blastIcons)
    : _service(service),
      _ui(ui),
      _net(net),
      _localization(localization),
      _instantiationService(instantiation),
      _backService(back),
      _nav(nav),
      _blastIcons(blastIcons) {}

// Dispose may have run already; its _disposed flag makes this second call do nothing.
NewCollectionDeckSAManager::~NewCollectionDeckSAManager() { Dispose(); }

std::string NewCollectionDeckSAManager::BlastKeyName(SpecialAttack blast) { return Utils::StringUtils::SanitizeEnum(blast, true); }

void NewCollectionDeckSAManager::Initialize() {
    // Comes before the subscriptions, because the show and focus handlers take their token from
    // it.
    _tokenLife = std::make_unique<CancellationTokenSource>();
    _disposables.Add(_service.ShowPanelEvent().Subscribe([this](bool show) { ShowPanelSA(show); }));
    _disposables.Add(_service.FocusSAEvent().Subscribe([this](SpecialAttack sa) { FocusSelectedSAAsync(sa, _tokenLife->Token()).Forget(); }));
    if (auto* carousel = _ui.GetParts().Carousel.Get())
        _disposables.Add(carousel->FocusItemEvent().Subscribe([this](int index) { SelectSA(index); }));
    _disposables.Add(_ui.ConfirmPanelSAEvent().Subscribe([this](const Unit&) { ConfirmSA(); }));
    _disposables.Add(_ui.ClosePanelSAEvent().Subscribe([this](const Unit&) { ClosePanel(); }));
    // Started last, so that the handlers are in place before the list can arrive.
    InitializeAsync(_tokenLife->Token()).Forget();
}

void NewCollectionDeckSAManager::Dispose() {
    if (std::exchange(_disposed, true)) return;
    // Cancelled first, so that a fetch or focus still waiting stops at its token check instead of
    // going on to use the widgets.
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_tokenLife);
    _disposables.Dispose();
    _backDisposable.Dispose();
}

Task<> NewCollectionDeckSAManager::InitializeAsync(CancellationToken token) {
    co_await RefreshSAAsync(token);
    if (token.IsCancellationRequested()) co_return;
    // Reached after a failed or empty fetch too, since RefreshSAAsync just returns then. Only
    // cancellation keeps the signal back.
    _service.SetInitializationCompleted(true);
}

Task<> NewCollectionDeckSAManager::RefreshSAAsync(CancellationToken token) {
    auto response = co_await _net.GetSpecialAttackList(token);
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return;
    const auto& records = response.Data();
    // A failed, missing or empty answer leaves through these checks before anything is cleared, so
    // the items built earlier stay.
    if (!records || records->empty()) co_return;
    _saList.clear();
    for (const auto& record : *records) _saList.emplace_back(record);
    BuildItems();
    // The panel opened before the list came: it gets the levels and the focus it would have had.
    if (!_panelShown || _saWidgetList.empty()) co_return;
    for (auto& widget : _saWidgetList)
        if (auto* item = widget.Get()) item->DisplayBlastLevel(_service.CurrentLevel);
    const auto* first = _saWidgetList.front().Get();
    // A blast asked for while there were no items comes first, otherwise the first item's blast.
    // With neither, the carousel is left alone.
    const auto focus = _pendingFocus ? _pendingFocus : first ? std::optional(first->GetID()) : std::nullopt;
    // Cleared once read, so that a later refresh does not bring the old request back.
    _pendingFocus.reset();
    if (focus) FocusSelectedSAAsync(*focus, token).Forget();
}

void NewCollectionDeckSAManager::BuildItems() {
    const auto& parts = _ui.GetParts();
    auto* carousel = parts.Carousel.Get();
    // The carousel lets go of its items before ClearSA destroys the widgets behind them.
    if (carousel) carousel->Clear();
    ClearSA();
    auto* detailsTemplate = parts.BlastWidgetTemplate.Get();
    auto* itemTemplate = parts.Item.Get();
    // Without both templates no item is built; the list stays empty and RefreshSAAsync stops after
    // this call.
    if (!detailsTemplate || !itemTemplate) return;
    for (size_t index = 0; index < _saList.size(); ++index) {
        const auto& model = _saList[index];
        const std::string name = BlastKeyName(model.SpecialAttack);
        DeckBlastDisplayDataModel data;
        data.Blast = model.SpecialAttack;
        // For SA_FIREBALL the key is "entity/blast/sa-fireball/name"; level 2 takes its
        // description from "entity/blast/sa-fireball/description/level-2".
        data.Title = _localization.Get("entity/blast/" + name + "/name");
        for (const auto& level : model.SpecialAttackLevelData) {
            const std::string number = std::to_string(level.Level);
            auto icon = _blastIcons.GetIcon(model.SpecialAttack, level.Level);
            // Uses is optional: a level without it gets an empty charges text rather than a count
            // of 0.
            const std::string charges = level.Uses ? _localization.Get(CHARGES_KEY, {std::to_string(*level.Uses)}) : std::string();
            const bool locked = level.Status == SpecialAttackStatus::LOCKED;
            auto& details = _instantiationService.Instantiate(*detailsTemplate, parts.BlastInfosRect.Get());
            details.SetData(_localization.Get(LEVEL_KEY, {number}), icon, _localization.Get("entity/blast/" + name + "/description/level-" + number),
                            charges, _localization.Get(COST_KEY, {std::to_string(level.Cost)}),
                            _localization.Get("entity/blast/" + name + "/unlock/level-" + number, {std::to_string(level.Threshold)}), locked);
            // Icons, Locked and Details grow together, one entry each per level, so the same index
            // means the same level in all three. The icon is moved only here, after SetData has
            // used it.
            data.Icons.push_back(std::move(icon));
            data.Locked.push_back(locked);
            data.Details.emplace_back(&details.GetGameObject());
        }
        auto& widget = _instantiationService.Instantiate(*itemTemplate, parts.ParentScrollRect.Get());
        widget.GetGameObject().SetActive(true);
        widget.SetNoneIcon(_blastIcons.None);
        widget.SetData(std::move(data));
        // One widget is added per model, so its place in the list equals the index given to the
        // carousel below. SelectSA relies on that; skipping a model here would shift the two
        // apart.
        _saWidgetList.emplace_back(&widget);
        if (carousel) carousel->AddItem(static_cast<RectTransform&>(widget.GetGameObject().GetTransform()), static_cast<int>(index));
    }
}

void NewCollectionDeckSAManager::ClearSA() {
    for (auto& widget : _saWidgetList)
        if (auto* item = widget.Get()) Destroy(item->GetGameObject());
    _saWidgetList.clear();
    // The selection pointed at one of the destroyed widgets, so ConfirmSA does nothing until
    // SelectSA runs again.
    _selectedSA = {};
}

void NewCollectionDeckSAManager::ShowPanelSA(bool show) {
    _panelShown = show;
    // A request left from this opening must not decide the focus of the next one.
    if (!show) _pendingFocus.reset();
    _ui.ShowPanelSA(show);
    for (auto& widget : _saWidgetList)
        if (auto* item = widget.Get()) item->ResetDisplay();
    if (!show) {
        _backDisposable.Dispose();
        return;
    }
    if (!_saWidgetList.empty()) {
        for (auto& widget : _saWidgetList)
            if (auto* item = widget.Get()) item->DisplayBlastLevel(_service.CurrentLevel);
        // Opening starts at the first blast. While the list is still empty this is skipped, and
        // RefreshSAAsync sets level and focus when the items come.
        if (auto* first = _saWidgetList.front().Get()) FocusSelectedSAAsync(first->GetID(), _tokenLife->Token()).Forget();
    }
    // Only the deck page hands the back key to the panel; the wizard keeps its own.
    const auto scenes = _nav.MainScenes();
    if (!scenes.empty() && scenes.front() == NewCollectionConsts::NEW_COLLECTION_DECK_CONTENT_SCENE) {
        // The earlier handler is dropped before a new one is registered, so showing the panel
        // twice in a row leaves one back handler, not two.
        _backDisposable.Dispose();
        _backDisposable = _backService.Subscribe([this] { ShowPanelSA(false); });
    }
}

Task<> NewCollectionDeckSAManager::FocusSelectedSAAsync(SpecialAttack sa, CancellationToken token) {
    if (_saWidgetList.empty()) {
        // There is nothing to focus yet, so the request is kept for RefreshSAAsync; a later
        // request replaces it.
        _pendingFocus = sa;
        co_return;
    }
    // Index 0 is also the fallback: a blast that is not in the list focuses the first item.
    int found = 0;
    for (size_t index = 0; index < _saWidgetList.size(); ++index) {
        const auto* item = _saWidgetList[index].Get();
        if (item && item->GetID() == sa) {
            found = static_cast<int>(index);
            break;
        }
    }
    // The carousel collects its items on its first active frame.
    co_await NextFrame(token);
    // The panel's logic may have been disposed during the wait.
    if (token.IsCancellationRequested()) co_return;
    if (auto* carousel = _ui.GetParts().Carousel.Get()) carousel->Select(found);
}

void NewCollectionDeckSAManager::SelectSA(int index) {
    // The sign is tested before the cast, as -1 would turn into a huge size_t.
    if (_saWidgetList.empty() || index < 0 || static_cast<size_t>(index) >= _saWidgetList.size()) return;
    auto* item = _saWidgetList[static_cast<size_t>(index)].Get();
    if (!item) return;
    // Focusing the same item again must not unselect it, hence the comparison.
    if (auto* previous = _selectedSA.Get(); previous && previous != item) previous->SetSelected(false);
    item->SetSelected(true);
    _selectedSA = Handle<NewCollectionSAWidget>(item);
    // Availability goes out before CurrentSelectedSA is replaced, so the order matters to a
    // listener that reads both.
    _service.OnCurrentSAAvailableStatusUpdate(!item->IsLocked());
    _service.OnCurrentSelectedSAChanged(item);
    _ui.SetBlastName(_localization.Get("entity/blast/" + BlastKeyName(item->GetID()) + "/name"));
}

void NewCollectionDeckSAManager::ConfirmSA() {
    auto* item = _selectedSA.Get();
    if (!item) return;
    // Passes the level the widget reports and its icon, which the service sends on as one tuple.
    _service.OnConfirmSASelection(item->GetID(), item->GetLevel(), item->GetIcon());
}

void NewCollectionDeckSAManager::ClosePanel() {
    _ui.ShowPanelSA(false);
    _backDisposable.Dispose();
    // Tells the service's listeners that the panel was closed by its own buttons, after it is
    // hidden and the back key released.
    _service.OnClosePanel();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
