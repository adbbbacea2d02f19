#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/decks/DeckSpecialAttackModel.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class DeckNetService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::View {
class PlayBlastsLibrary;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionDeckSAService;
class NewCollectionDeckSAUIController;
class NewCollectionNavigationService;
class NewCollectionSAWidget;

// The blast panel's logic: reads the blasts offered for decks once per scene, builds one carousel item per
// blast and one detail card per level, shows every blast at the level of the slot being edited, and
// passes the confirmed choice on. On the deck page the back key closes the panel.
class NewCollectionDeckSAManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckSAManager";
    static constexpr std::string_view LEVEL_KEY = "collection/blast-menu/level";
    static constexpr std::string_view CHARGES_KEY = "collection/blast-menu/charges";
    static constexpr std::string_view COST_KEY = "collection/blast-menu/cost";

    using Inject = Platform::Deps<NewCollectionDeckSAService, NewCollectionDeckSAUIController, Services::Cards::DeckNetService,
                                  Services::Localization::LocalizationService, Services::Instantiation::InstantiationService,
                                  Services::Navigation::Back::BackService, NewCollectionNavigationService,
                                  Play::Branches::UI::Blasts::View::PlayBlastsLibrary>;
    NewCollectionDeckSAManager(NewCollectionDeckSAService& service, NewCollectionDeckSAUIController& ui, Services::Cards::DeckNetService& net,
                               Services::Localization::LocalizationService& localization,
                               Services::Instantiation::InstantiationService& instantiation, Services::Navigation::Back::BackService& back,
                               NewCollectionNavigationService& nav, Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blastIcons);
    ~NewCollectionDeckSAManager() override;

    void Initialize() override;
    void Dispose() override;

    // "sa-fireball" for SA_FIREBALL: the blast's part of its text keys.
    static std::string BlastKeyName(DTO::TcgCommon::SpecialAttack blast);
    const std::vector<Platform::Handle<NewCollectionSAWidget>>& Items() const { return _saWidgetList; }

private:
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    Platform::Task<> RefreshSAAsync(Platform::CancellationToken token);
    void BuildItems();
    void ClearSA();
    void ShowPanelSA(bool show);
    Platform::Task<> FocusSelectedSAAsync(DTO::TcgCommon::SpecialAttack sa, Platform::CancellationToken token);
    void SelectSA(int index);
    void ConfirmSA();
    void ClosePanel();

    NewCollectionDeckSAService& _service;
    NewCollectionDeckSAUIController& _ui;
    Services::Cards::DeckNetService& _net;
    Services::Localization::LocalizationService& _localization;
    Services::Instantiation::InstantiationService& _instantiationService;
    Services::Navigation::Back::BackService& _backService;
    NewCollectionNavigationService& _nav;
    Play::Branches::UI::Blasts::View::PlayBlastsLibrary& _blastIcons;

    bool _disposed = false;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenLife;
    Platform::CompositeDisposable _disposables;
    Platform::Disposable _backDisposable;
    std::vector<DeckSpecialAttackModel> _saList;
    std::vector<Platform::Handle<NewCollectionSAWidget>> _saWidgetList;
    Platform::Handle<NewCollectionSAWidget> _selectedSA;
    bool _panelShown = false;
    // The blast to focus once the list comes, for a panel shown before it.
    std::optional<DTO::TcgCommon::SpecialAttack> _pendingFocus;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
