/*
 * Declares a button component whose presses and ApplyStateWithIndex share one index into its
 * displays. A press is announced through a subject, a direct change is not. Copying and reference
 * remapping work together so that a copy can run on its own objects.
 */
#pragma once

#include <string>
#include <vector>

#include "overlays/audio/AudioService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Common::UI {

// A button that cycles through its state displays on each press, with the sound of the state it leaves.
class MultiStatesButton : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Services::Audio::AudioService>;

    MultiStatesButton() = default;
    // Leaves out the listener id and the subject: the copy must not remove the original's
    // listener, nor report to its subscribers.
    MultiStatesButton(const MultiStatesButton& other)
        : Platform::Behaviour(other),
          _audio(other._audio),
          _button(other._button),
          _statesDisplay(other._statesDisplay),
          _audioEvents(other._audioEvents),
          _currentIndex(other._currentIndex) {}
    ~MultiStatesButton() override;

    void Construct(Services::Audio::AudioService& audio) { _audio = &audio; }
    void SetParts(Platform::Button* button, const std::vector<Platform::GameObject*>& statesDisplay,
                  std::vector<std::string> audioEvents);

    // Emits on a press; a new subscriber is not told the current index.
    Platform::Observable<int> OnStateIndexChanged() const { return _currentStateIndex.AsObservable(); }
    // Without sound or event; an index outside the displays is ignored.
    void ApplyStateWithIndex(int index);

protected:
    void Start() override;
    void OnDestroy() override;
    // Without this a copy would keep switching the original's displays.
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.Remap(_button);
        map.Remap(_statesDisplay);
    }

private:
    void OnPress();
    void Display(int index, bool shown);
    void Release();

    // Null until Construct runs; presses before that make no sound.
    Services::Audio::AudioService* _audio = nullptr;
    Platform::Handle<Platform::Button> _button;
    std::vector<Platform::Handle<Platform::GameObject>> _statesDisplay;
    // Matched to the displays by position and may be shorter than their list.
    std::vector<std::string> _audioEvents;
    int _currentIndex = 0;
    uint64_t _listener = 0;
    Platform::Subject<int> _currentStateIndex;
};

}  // namespace VMR::Core::Scenes::Common::UI
