/*
 * Declares the installer that carries the merge scene's four UI objects from the place where they
 * are built to the container. The constructor stores their handles and InstallLocalBindings later
 * dereferences them, so the objects have to outlive the time between the two calls.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI {
// Forward declarations are enough here because the header names these types just inside handles;
// the source file includes the full definitions it needs to bind them.
class MergeCostPopupUIController;
class MergeExporterController;
class MergeGradePopupUIController;
class MergeUIController;
}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::UI

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Merge {

// The merge scene: its screen, its two popups and its snapshot exporter as placed, then its manager and
// the state of the merge being prepared.
class NewCollectionMergeInstaller : public Injection::BaseLocalInstaller {
public:
    // Handles are taken by value and moved into the members, so the caller passes its own copies
    // or gives them up.
    NewCollectionMergeInstaller(Platform::Handle<NewCollection::Merge::UI::MergeUIController> ui,
                                Platform::Handle<NewCollection::Merge::UI::MergeCostPopupUIController> costPopup,
                                Platform::Handle<NewCollection::Merge::UI::MergeGradePopupUIController> gradePopup,
                                Platform::Handle<NewCollection::Merge::UI::MergeExporterController> exporter)
        : _ui(std::move(ui)), _costPopup(std::move(costPopup)), _gradePopup(std::move(gradePopup)), _export(std::move(exporter)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<NewCollection::Merge::UI::MergeUIController> _ui;
    Platform::Handle<NewCollection::Merge::UI::MergeCostPopupUIController> _costPopup;
    Platform::Handle<NewCollection::Merge::UI::MergeGradePopupUIController> _gradePopup;
    Platform::Handle<NewCollection::Merge::UI::MergeExporterController> _export;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Merge
