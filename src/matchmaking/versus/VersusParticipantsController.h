/*
 * Declares the component that fronts the two participant cards and the searching label. Callers
 * name a side with isPlayer, and the call goes to that card; the label has one animation at a time
 * in mind, with a single token source behind it. The tuning record and the localization arrive
 * through Construct, the scene's objects through SetParts.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class Text;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Transition::Versus {

class VersusParticipantWidget;
struct VersusParticipantsParameters;

// The two participant cards and the searching label, whose dots run 1, 2, 3, none while the search lasts.
class VersusParticipantsController final : public Platform::MonoBehaviour {
public:
    static constexpr std::string_view SEARCHING_KEY = "play/versus/searching-for-opponent";

    // The raw pointers are only read by SetParts, which turns each into a handle.
    struct Parts {
        VersusParticipantWidget* Player = nullptr;
        VersusParticipantWidget* Opponent = nullptr;
        Platform::Text* SearchingText = nullptr;
        Platform::Button* CancelButton = nullptr;
    };

    VersusParticipantsController() = default;
    VersusParticipantsController(const VersusParticipantsController&) = delete;
    ~VersusParticipantsController() override;

    using InjectMethod = Platform::Deps<VersusParticipantsParameters, Services::Localization::LocalizationService>;
    void Construct(VersusParticipantsParameters& params, Services::Localization::LocalizationService& localization) {
        // Addresses are kept, not copies, so both objects must outlive this component. Values
        // changed in the record are picked up by the next label animation.
        _params = &params;
        _localization = &localization;
    }
    void SetParts(const Parts& parts);

    // Grows the label and starts its dots, or shrinks it; a label already at that scale is left alone.
    void SetSearching(bool isSearching);
    void SetCancelInteractable(bool isInteractable);
    void Hide();
    void SetParticipant(bool isPlayer, const std::string& name, std::shared_ptr<Platform::Sprite> avatar,
                        std::shared_ptr<Platform::Sprite> frame);
    void ShowParticipant(bool isPlayer, bool isVisible);
    void SetReady(bool isPlayer, bool isReady);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // May give null, so its callers test the result before using it.
    VersusParticipantWidget* Side(bool isPlayer) const;
    Platform::Task<> SearchingAsync(bool isSearching, Platform::CancellationToken token);

    // Null until Construct. Without the record the label doesn't animate at all; without the
    // localization its text is empty.
    VersusParticipantsParameters* _params = nullptr;
    Services::Localization::LocalizationService* _localization = nullptr;
    Platform::Handle<VersusParticipantWidget> _player;
    Platform::Handle<VersusParticipantWidget> _opponent;
    Platform::Handle<Platform::Text> _searchingText;
    Platform::Handle<Platform::Button> _cancelButton;
    std::unique_ptr<Platform::CancellationTokenSource> _searchToken;
};

}  // namespace VMR::Core::Scenes::Transition::Versus
