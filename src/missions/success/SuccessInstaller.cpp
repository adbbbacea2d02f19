/*
 * Prepares the achievements scene before its manager runs: values read from a record file are
 * painted onto the placed views, then the views, the manager and the net service are bound in the
 * container. The record is optional and applied piece by piece, so a failure in it costs only
 * looks and never stops the bindings.
 */
#include "missions/success/SuccessInstaller.h"

#include <filesystem>

#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/MissionExtrasLibrary.h"
#include "cards/rewards/RewardDisplayService.h"
#include "missions/success/SuccessManager.h"
#include "missions/success/SuccessNetService.h"
#include "missions/success/SuccessSceneRecord.h"
#include "missions/success/SuccessService.h"
#include "missions/success/ui/SuccessMissionUIController.h"
#include "missions/success/ui/SuccessSubMissionWidget.h"
#include "missions/success/ui/SuccessSubMissionsUIController.h"
#include "net/NetworkSystem.h"
#include "platform/app/Application.h"
#include "overlays/layout/LayoutService.h"
#include "platform/ui/Image.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "utils/RecordFile.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Transition::Success {

namespace SuccessRecordValues {

// A colour of the record, or white (with an error line) when it is not four numbers.
Platform::Color ColorOf(const std::vector<float>& values, const char* name) {
    // Guards the four indexed reads below: a list of three numbers gives white and an error line
    // instead of a read past its end. The numbers themselves are passed on unchanged, without a
    // range check.
    if (values.size() != 4) {
        Utils::Logging::Log::Error(std::string("The achievements' colour ") + name + " is not four numbers", Logic::SuccessManager::LOG);
        return Platform::Color::White();
    }
    return {values[0], values[1], values[2], values[3]};
}

}  // namespace SuccessRecordValues

void SuccessInstaller::ApplyRecord(Platform::DiContainer& container) {
    auto* sub = _sub.Get();
    // Without the steps view nothing of the record is applied, the checkmark included, even though
    // that has a handle of its own.
    if (!sub) return;
    const auto path = (std::filesystem::path(Platform::Application::ReadOnlyDataPath()) / SuccessSceneRecord::FILE).string();
    const auto record = Utils::RecordFile::Read<SuccessSceneRecord>(path, Logic::SuccessManager::LOG);
    // The views then keep the colours and the picture they were placed with.
    if (!record) return;
    sub->SetCompletedColor(SuccessRecordValues::ColorOf(record->CompletedColor, "CompletedColor"));
    if (auto* widget = sub->GetParts().WidgetTemplate.Get())
        widget->SetArrowColors(SuccessRecordValues::ColorOf(record->NormalArrowColor, "NormalArrowColor"),
                               SuccessRecordValues::ColorOf(record->CurrentStepArrowColor, "CurrentStepArrowColor"),
                               SuccessRecordValues::ColorOf(record->CompletedStepArrowColor, "CompletedStepArrowColor"));
    // Looked up before this installer binds anything, so the sprite source has to be available to
    // the container already.
    auto* assets = container.TryResolve<Services::Addressables::EditorAssets>();
    auto checkmark = assets ? assets->FindSprite(record->ClaimedCheckmark) : nullptr;
    // An absent sprite source and an unknown sprite name end the same way: an error line, and the
    // old picture stays. The colours above are already applied by then.
    if (!checkmark) {
        Utils::Logging::Log::Error("The achievements' picture " + record->ClaimedCheckmark + " is not in the sprite sheet", Logic::SuccessManager::LOG);
        return;
    }
    if (auto* image = _checkmark.Get()) image->SetSprite(checkmark);
}

void SuccessInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    ApplyRecord(container);
    // Both views are bound as the objects already in the scene, so their handles must resolve at
    // this point.
    container.Bind<UI::SuccessMissionUIController>().FromInstance(*_ui);
    container.Bind<UI::SuccessSubMissionsUIController>().FromInstance(*_sub);
    // Binding the interfaces as well registers the manager as IInitializable and IDisposable, the
    // two through which its Initialize and Dispose are called.
    container.BindInterfacesAndSelfTo<Logic::SuccessManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Logic::SuccessNetService>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Transition::Success
