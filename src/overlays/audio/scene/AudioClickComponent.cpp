/*
 * Ties one control on the object to the audio service. Start first makes sure the service is
 * injected, then Subscribe looks for a known control and keeps a single subscription in _sub,
 * whose callbacks play a sound through the service. Destroying the component drops that
 * subscription.
 */
#include "overlays/audio/scene/AudioClickComponent.h"

#include <string>

#include "overlays/audio/AudioService.h"
#include "platform/engine/AutoInjecter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/Clickable.h"
#include "ui/widgets/CustomCheckbox.h"
#include "ui/widgets/CustomDropdown.h"
#include "ui/widgets/CustomSlider.h"
#include "ui/widgets/CustomToggle.h"
#include "utils/extensions/SceneObjectExtensions.h"
#include "utils/extensions/TransformExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Context::Audio {

using Utils::Logging::Log;

// Injection has to come before Subscribe, because Play uses _audio without checking it. When the
// service is still absent after the injecter was added, the component logs the object's path and
// stays silent.
void AudioClickComponent::Start() {
    // The next check reads _audio at once, so this relies on the injecter calling Construct while
    // it is being added.
    if (!_audio) Utils::Extensions::SceneObjectExtensions::GetOrAddComponent<Platform::AutoInjecter>(GetGameObject());
    if (!_audio) {
        Log::Error("Failed audio auto-injection on " + Utils::Extensions::TransformExtensions::GetHierarchyPath(GetTransform(), true),
                   LOG);
        return;
    }
    if (!Subscribe()) {
        Log::Error("Didn't find appropriate component on " +
                       Utils::Extensions::TransformExtensions::GetHierarchyPath(GetTransform(), true),
                   LOG);
    }
}

// The callbacks capture this, so the subscription must not outlive the component.
void AudioClickComponent::OnDestroy() { _sub.Dispose(); }

// Plays a one-shot without delay. The returned handle is dropped, as nothing here stops a click
// sound early.
void AudioClickComponent::Play(Services::Audio::AudioUiSounds sound) { _audio->PlaySound(sound); }

// The engine's own controls report changes only; the toolkit's widgets replay their current value to a
// new subscriber, which is skipped.
bool AudioClickComponent::Subscribe() {
    Platform::GameObject& object = GetGameObject();
    // The first match wins, so the order of the branches decides: an object with both a Button and
    // a CustomCheckbox gets only the click sound.
    if (auto* button = object.GetComponent<Platform::Button>()) {
        _sub = button->OnClickAsObservable().Subscribe([this](Platform::Unit) { Play(Sound); });
    } else if (auto* clickable = object.GetComponent<UI::Clickable>()) {
        _sub = clickable->ObservableClickEvent().Subscribe([this](Platform::Unit) { Play(Sound); });
    } else if (auto* dropdown = object.GetComponent<Platform::Dropdown>()) {
        _sub = dropdown->OnValueChangedAsObservable().Subscribe([this](int) { Play(Sound); });
    } else if (auto* slider = object.GetComponent<Platform::Slider>()) {
        // Moves at 0, 0.03 and 0.06 seconds give one sound, at about 0.16.
        _sub = slider->OnValueChangedAsObservable().Throttle(THROTTLE_SECONDS).Subscribe([this](float) { Play(Sound); });
    } else if (auto* toggle = object.GetComponent<Platform::Toggle>()) {
        _sub = toggle->OnValueChangedAsObservable().Subscribe([this](bool isOn) { PlayToggle(isOn); });
    } else if (auto* input = object.GetComponent<Platform::InputField>()) {
        // Reacts to the field being selected, not to the text typed into it.
        _sub = input->OnSelect().AsObservable().Throttle(THROTTLE_SECONDS).Subscribe([this](const std::string&) { Play(Sound); });
    } else if (auto* checkbox = object.GetComponent<UI::CustomCheckbox>()) {
        _sub = checkbox->IsChecked().AsObservable().Skip(1).Subscribe([this](bool isOn) { PlayToggle(isOn); });
    } else if (auto* customToggle = object.GetComponent<UI::CustomToggle>()) {
        _sub = customToggle->IsChecked().AsObservable().Skip(1).Subscribe([this](bool isOn) { PlayToggle(isOn); });
    } else if (auto* customSlider = object.GetComponent<UI::CustomSlider>()) {
        // Skip stands before Throttle: the other way round, a move within a tenth of a second of
        // subscribing would merge with the replayed value and be skipped with it.
        _sub = customSlider->Fill().AsObservable().Skip(1).Throttle(THROTTLE_SECONDS).Subscribe([this](float) { Play(Sound); });
    } else if (auto* customDropdown = object.GetComponent<UI::CustomDropdown>()) {
        _sub = customDropdown->SelectedIndex().AsObservable().Skip(1).Subscribe([this](int) { Play(Sound); });
    } else {
        return false;
    }
    return true;
}

}  // namespace VMR::Core::Scenes::Context::Audio
