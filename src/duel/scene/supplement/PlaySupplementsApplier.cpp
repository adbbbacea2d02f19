/*
 * Subscribes to the facade's supplement stream and forwards by type: a capture preview is turned
 * into a scene model and stored in the preview service, an emote is passed on as a side and an id.
 * Other types are ignored. No supplement is kept here; the only state of its own is the
 * subscription, opened by Initialize and closed by Dispose or the destructor.
 */
#include "duel/scene/supplement/PlaySupplementsApplier.h"

#include "duel/client/DuelFacade.h"
#include "duel/client/models/protocol/DuelSupplement.h"
#include "duel/scene/supplement/models/PlayCapturesPreviewModel.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "duel/scene/supplement/services/PlayEmoteService.h"

namespace VMR::Core::Scenes::Main::Play::Root::Supplement {

namespace Protocol = Core::Services::Duel::Models::Protocol;

PlaySupplementsApplier::PlaySupplementsApplier(Core::Services::Duel::DuelFacade& facade,
                                               Services::PlayEmoteService& emote,
                                               Services::PlayCapturePreviewService& capturePreview)
    : _facade(facade), _emote(emote), _capturePreview(capturePreview) {}

PlaySupplementsApplier::~PlaySupplementsApplier() { _sub.Dispose(); }

void PlaySupplementsApplier::Initialize() {
    // The callback holds a bare this, so the subscription must end before the applier does; the
    // destructor disposes it for that reason too.
    _sub = _facade.SupplementEvent().Subscribe(
        [this](const std::shared_ptr<const Protocol::DuelSupplement>& supplement) { OnSupplement(supplement); });
}

void PlaySupplementsApplier::Dispose() { _sub.Dispose(); }

void PlaySupplementsApplier::OnSupplement(const std::shared_ptr<const Protocol::DuelSupplement>& supplement) {
    if (!supplement) return;
    switch (supplement->Type) {
        case DTO::TcgGame::SupplementTypes::CAPTURE_PREVIEW:
            // A missing payload is still forwarded as null: it becomes a model without captures,
            // which replaces the previous preview.
            ApplyCapturePreview(supplement->CapturePreview().get());
            break;
        case DTO::TcgGame::SupplementTypes::EMOTE:
            // An emote without its payload stops here, because ApplyEmote takes a reference.
            if (const auto emote = supplement->Emote()) ApplyEmote(*emote);
            break;
        default:
            break;
    }
}

void PlaySupplementsApplier::ApplyEmote(const Protocol::Supplements::EmoteSupplement& supplement) {
    _emote.TriggerEmote(supplement.IsPlayers, supplement.EmoteId);
}

void PlaySupplementsApplier::ApplyCapturePreview(const Protocol::Supplements::CapturesPreviewSupplement* supplement) {
    // The model copies what it needs while it is built, so the raw pointer is not used after this
    // call.
    _capturePreview.Set(std::make_shared<const Models::PlayCapturesPreviewModel>(supplement));
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement
