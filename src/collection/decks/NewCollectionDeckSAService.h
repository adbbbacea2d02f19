#pragma once

#include <memory>
#include <optional>
#include <tuple>

#include "collection/decks/NewCollectionSAWidget.h"
#include "contracts/common/CommonEnums.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// The blast panel's mediator: a scene's own logic opens the panel for a slot and focuses a blast through
// it, and hears the confirmed choice and the current selection from it.
class NewCollectionDeckSAService {
public:
    // Blast, slot (level index) and the icon of that level.
    using Confirmation = std::tuple<DTO::TcgCommon::SpecialAttack, int, std::shared_ptr<Platform::Sprite>>;

    void ShowPanel(bool show, int level) {
        CurrentLevel = level;
        _showPanel.OnNext(show);
    }
    // No blast, or none, focuses the first blast of the game.
    void FocusSA(std::optional<DTO::TcgCommon::SpecialAttack> sa) {
        const bool none = !sa || *sa == DTO::TcgCommon::SpecialAttack::SA_NONE;
        _focusSA.OnNext(none ? DTO::TcgCommon::SpecialAttack::SA_DRAW_OF_FATE : *sa);
    }
    void OnConfirmSASelection(DTO::TcgCommon::SpecialAttack sa, int level, std::shared_ptr<Platform::Sprite> icon) {
        _confirm.OnNext({sa, level, std::move(icon)});
    }
    void OnCurrentSAAvailableStatusUpdate(bool isAvailable) { _availableStatus.OnNext(isAvailable); }
    void OnCurrentSelectedSAChanged(NewCollectionSAWidget* sa) { CurrentSelectedSA = Platform::Handle<NewCollectionSAWidget>(sa); }
    void OnClosePanel() { _closePanel.OnNext(Platform::Unit{}); }
    void SetInitializationCompleted(bool completed) { _initializationCompleted.OnNext(completed); }

    Platform::Observable<bool> ShowPanelEvent() const { return _showPanel.AsObservable(); }
    Platform::Observable<DTO::TcgCommon::SpecialAttack> FocusSAEvent() const { return _focusSA.AsObservable(); }
    Platform::Observable<Confirmation> OnConfirmSAEvent() const { return _confirm.AsObservable(); }
    // Whether the selected blast's shown level is unlocked.
    Platform::Observable<bool> CurrentSAAvailableStatusUpdateEvent() const { return _availableStatus.AsObservable(); }
    Platform::Observable<Platform::Unit> OnClosePanelEvent() const { return _closePanel.AsObservable(); }
    // True once the first fetch of the blasts has run, whatever its outcome.
    Platform::Observable<bool> InitializationCompleted() const { return _initializationCompleted.AsObservable(); }

    int CurrentLevel = 0;
    Platform::Handle<NewCollectionSAWidget> CurrentSelectedSA;

private:
    Platform::Subject<bool> _showPanel;
    Platform::Subject<DTO::TcgCommon::SpecialAttack> _focusSA;
    Platform::Subject<Confirmation> _confirm;
    Platform::Subject<bool> _availableStatus;
    Platform::Subject<Platform::Unit> _closePanel;
    Platform::Subject<bool> _initializationCompleted;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
