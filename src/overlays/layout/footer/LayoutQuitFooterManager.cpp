#include "overlays/layout/footer/LayoutQuitFooterManager.h"

#include "overlays/layout/LayoutService.h"
#include "overlays/layout/LayoutSounds.h"
#include "overlays/layout/footer/LayoutQuitFooterController.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using Services::Layout::LayoutService;

void LayoutQuitFooterManager::Initialize() {
    _disposables.Add(_view.ClickEvent().Subscribe([this](const Unit&) { OnQuitClicked(); }));
    _disposables.Add(_layout.Footer().Subscribe([this](const LayoutService::FooterPtr& model) {
        _view.SetVisible(model && model->IsQuitOnly());
    }));
}

void LayoutQuitFooterManager::OnQuitClicked() {
    // The click is heard before the screen reacts to the quit (it may leave at once).
    LayoutSounds::Play(_container, Services::Audio::AudioUiSounds::sfx_ui_click);
    _layout.TriggerClick(Services::Layout::LayoutClickType::Quit);
}

}  // namespace VMR::Core::Scenes::Context::Layout
