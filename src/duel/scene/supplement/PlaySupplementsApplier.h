/*
 * Declares the link between the duel client's supplement stream and two scene services. The facade
 * and both services are held by reference, so they must outlive this object. Nothing arrives until
 * Initialize subscribes; from then on OnSupplement picks one of the two Apply methods.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Duel {
class DuelFacade;
}
namespace VMR::Core::Services::Duel::Models::Protocol {
class DuelSupplement;
namespace Supplements {
class EmoteSupplement;
class CapturesPreviewSupplement;
}  // namespace Supplements
}  // namespace VMR::Core::Services::Duel::Models::Protocol

namespace VMR::Core::Scenes::Main::Play::Root::Supplement {

namespace Services {
class PlayEmoteService;
class PlayCapturePreviewService;
}  // namespace Services

// Hands each supplement of the facade to the emote or the capture-preview service.
class PlaySupplementsApplier : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlaySupplementsApplier";

    using Inject = Platform::Deps<Core::Services::Duel::DuelFacade, Services::PlayEmoteService,
                                  Services::PlayCapturePreviewService>;
    PlaySupplementsApplier(Core::Services::Duel::DuelFacade& facade, Services::PlayEmoteService& emote,
                           Services::PlayCapturePreviewService& capturePreview);
    ~PlaySupplementsApplier() override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnSupplement(const std::shared_ptr<const Core::Services::Duel::Models::Protocol::DuelSupplement>& supplement);
    // Takes a reference, as the caller has already dropped emotes without a payload.
    void ApplyEmote(const Core::Services::Duel::Models::Protocol::Supplements::EmoteSupplement& supplement);
    // Takes a pointer because null is a valid input here: it leaves the preview service with a
    // model that has no captures.
    void ApplyCapturePreview(const Core::Services::Duel::Models::Protocol::Supplements::CapturesPreviewSupplement* supplement);

    Core::Services::Duel::DuelFacade& _facade;
    Services::PlayEmoteService& _emote;
    Services::PlayCapturePreviewService& _capturePreview;
    // Assigned in Initialize. Both Dispose and the destructor dispose it, so it can be disposed
    // twice, or without ever having been assigned.
    Platform::Disposable _sub;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement
