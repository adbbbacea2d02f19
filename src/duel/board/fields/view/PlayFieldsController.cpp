/*
 * Maps elements to their visuals and runs the cross-fade between two of them. SetWidgets supplies
 * the widgets, Start makes them transparent, and TransitionAsync looks up both ends and awaits
 * their fades together. An element without a widget simply contributes no fade.
 */
#include "duel/board/fields/view/PlayFieldsController.h"

#include <vector>

#include "duel/board/fields/view/PlayFieldWidget.h"
#include "duel/scene/parameters/PlayFieldParameters.h"
#include "platform/task/WhenAll.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Fields::View {

// Null entries are accepted: Start skips them and GetWidget returns null for their element.
void PlayFieldsController::SetWidgets(const Widgets& widgets) {
    _air = widgets.Air;
    _dark = widgets.Dark;
    _earth = widgets.Earth;
    _fire = widgets.Fire;
    _life = widgets.Life;
    _light = widgets.Light;
    _water = widgets.Water;
}

void PlayFieldsController::Start() {
    // Only the alpha is reset here; whether the objects are active is left as it was until their
    // first fade.
    for (auto* widget : {_air.Get(), _dark.Get(), _earth.Get(), _fire.Get(), _life.Get(), _light.Get(), _water.Get()})
        if (widget) widget->SetAlpha(0.0f);
}

PlayFieldWidget* PlayFieldsController::GetWidget(Element element) const {
    if (!element) return nullptr;
    using DTO::TcgCommon::CardElement;
    switch (*element) {
        case CardElement::AIR: return _air.Get();
        case CardElement::DARK: return _dark.Get();
        case CardElement::EARTH: return _earth.Get();
        case CardElement::FIRE: return _fire.Get();
        case CardElement::LIFE: return _life.Get();
        case CardElement::LIGHT: return _light.Get();
        case CardElement::WATER: return _water.Get();
        default: return nullptr;
    }
}

// The two elements are expected to differ, as PlayFieldsManager ensures, since equal ones would
// put opposite fades on one widget.
Platform::Task<> PlayFieldsController::TransitionAsync(Element from, Element to, const Root::Parameters::PlayFieldParameters& parameters,
                                                       Platform::CancellationToken token) {
    // From no field to fire the list holds one fade; from fire to water it holds two, which share
    // the token and the parameters. The task ends when the longer one does.
    std::vector<Platform::Task<>> fades;
    if (auto* leaving = GetWidget(from)) fades.push_back(leaving->SetVisibleAsync(false, parameters, token));
    if (auto* coming = GetWidget(to)) fades.push_back(coming->SetVisibleAsync(true, parameters, token));
    auto both = Platform::WhenAll(std::move(fades), token);
    co_await both;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields::View
