/*
 * Prepares the daily missions scene for injection: it puts the pictures named in a record file
 * onto the placed view, then binds that view and the manager. The pictures come first because the
 * manager reads the tile backgrounds from the view when it builds tiles. An unreadable record
 * costs the pictures only, as the bindings are made either way.
 */
#include "missions/daily/NewMissionInstaller.h"

#include <filesystem>

#include "account/TimeService.h"
#include "account/UserService.h"
#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/IconLibrary.h"
#include "cards/chests/ChestExtrasService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "missions/daily/MissionsNetService.h"
#include "missions/daily/NewMissionManager.h"
#include "missions/daily/NewMissionSceneRecord.h"
#include "missions/daily/NewMissionService.h"
#include "missions/daily/NewMissionUIController.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "platform/app/Application.h"
#include "platform/di/InstantiationService.h"
#include "platform/ui/Image.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "utils/RecordFile.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Mission {

void NewMissionInstaller::FillPictures(Platform::DiContainer& container) {
    auto* ui = _ui.Get();
    if (!ui) return;
    const auto path = (std::filesystem::path(Platform::Application::ReadOnlyDataPath()) / NewMissionSceneRecord::FILE).string();
    const auto record = Utils::RecordFile::Read<NewMissionSceneRecord>(path, Logic::NewMissionManager::LOG);
    // Without a record the view keeps the pictures it already has.
    if (!record) return;
    auto* assets = container.TryResolve<Services::Addressables::EditorAssets>();
    auto find = [&](const std::string& name) {
        // A missing library and an unknown name end alike: one error for each picture looked up,
        // and a null sprite that is then set on the view.
        auto sprite = assets ? assets->FindSprite(name) : nullptr;
        if (!sprite) Utils::Logging::Log::Error("The daily missions' picture " + name + " is not in the sprite sheet", Logic::NewMissionManager::LOG);
        return sprite;
    };
    ui->DefaultBg = find(record->DefaultBg);
    ui->ClaimableBg = find(record->ClaimableBg);
    ui->ClaimedBg = find(record->ClaimedBg);
    const auto& parts = ui->GetParts();
    // An icon that is gone is skipped before its name is looked up, so nothing is logged for it.
    if (auto* lock = parts.LockIcon.Get()) lock->SetSprite(find(record->LockIcon));
    if (auto* claimed = parts.ClaimedIcon.Get()) claimed->SetSprite(find(record->ClaimedIcon));
}

void NewMissionInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    FillPictures(container);
    // Binds the placed view itself, which the manager's constructor takes by reference.
    container.Bind<UI::NewMissionUIController>().FromInstance(*_ui);
    container.BindInterfacesAndSelfTo<Logic::NewMissionManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Mission
