/*
 * Keeps a list of option numbers in step with the icons on screen, so that the entry at index 0
 * and the main icon stand for the current choice. SetParts has to come first, as Construct paints
 * the icons and Awake subscribes to the buttons of those parts. A click then either toggles or
 * closes the wheel, or goes to OnOption, which announces the picked number, swaps it with the
 * current one and closes the wheel.
 */
#include "inventory/screen/WheelSelectorWidget.h"

#include <iterator>
#include <utility>

#include "assets/libraries/IconLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Main::Inventory::UI {

using namespace Platform;

// Numbers the options by position behind the leading 0: three options give {0, 1, 2, 3}. Calling
// it again drops an earlier choice.
void WheelSelectorWidget::SetParts(Parts parts) {
    _parts = std::move(parts);
    _options.assign(1, 0);
    for (size_t i = 0; i < _parts.Options.size(); ++i) _options.push_back(static_cast<int>(i) + 1);
}

void WheelSelectorWidget::Construct(Services::Addressables::IconLibrary& icons) {
    using Services::Addressables::IconType;
    if (auto* main = _parts.MainIcon.Get()) main->SetSprite(icons.GetIconSprite(IconType::Info));
    // Option numbers 1, 2 and 3: minted, mintable, not mintable.
    constexpr IconType STATES[] = {IconType::Eternal, IconType::Flex, IconType::Static};
    // Options past the third keep the sprite they have.
    for (size_t i = 0; i < _parts.Options.size() && i < std::size(STATES); ++i)
        if (auto* icon = _parts.Options[i].Icon.Get()) icon->SetSprite(icons.GetIconSprite(STATES[i]));
}

void WheelSelectorWidget::Awake() {
    if (auto* main = _parts.MainButton.Get()) _subscriptions.Add(main->OnClickAsObservable().Subscribe([this](const Unit&) { Show(!IsShown()); }));
    if (auto* blocker = _parts.Blocker.Get())
        _subscriptions.Add(blocker->OnClickAsObservable().Subscribe([this](const Unit&) { Show(false); }));
    for (size_t i = 0; i < _parts.Options.size(); ++i) {
        const Option& option = _parts.Options[i];
        if (auto* button = option.Button.Get()) _subscriptions.Add(button->OnClickAsObservable().Subscribe([this, i](const Unit&) { OnOption(i); }));
        if (auto* hoverable = option.Hoverable.Get())
            _subscriptions.Add(hoverable->IsHovered().Subscribe([this, i](const bool& hovered) { OnHover(i, hovered); }));
    }
    Show(false);
}

bool WheelSelectorWidget::IsShown() const {
    const auto* container = _parts.Container.Get();
    return container && container->ActiveSelf();
}

void WheelSelectorWidget::Show(bool state) {
    if (auto* container = _parts.Container.Get()) container->SetActive(state);
    if (auto* blocker = _parts.Blocker.Get()) blocker->GetGameObject().SetActive(state);
}

void WheelSelectorWidget::OnHover(size_t index, bool hovered) {
    const Option& option = _parts.Options[index];
    if (auto* hover = option.Hover.Get()) hover->SetActive(hovered);
    if (auto* icon = option.Icon.Get()) icon->SetColor(hovered ? HOVER_TINT : Color::White());
}

void WheelSelectorWidget::OnOption(size_t index) {
    if (index + 1 >= _options.size()) return;
    // Observers are told before the swap, so GetSelectedOption still returns the previous number
    // while they run.
    _selectOption->OnNext(_options[index + 1]);
    auto* icon = _parts.Options[index].Icon.Get();
    auto* main = _parts.MainIcon.Get();
    if (icon && main) {
        auto picked = icon->GetSprite();
        icon->SetSprite(main->GetSprite());
        main->SetSprite(std::move(picked));
    }
    // Picking index 1 in {0, 1, 2, 3} emits 2 and leaves {2, 1, 0, 3}; picking index 1 again emits
    // 0 and so goes back.
    std::swap(_options[index + 1], _options[0]);
    Show(false);
}

}  // namespace VMR::Core::Scenes::Main::Inventory::UI
