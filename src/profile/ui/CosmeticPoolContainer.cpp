/*
 * Binds pooled cells to cosmetic models and keeps each cell's selection mark live. ApplyModel
 * paints the widget, then subscribes it to the streams that decide the mark and to its clicks,
 * which are passed on through the container's two subjects. Each cell has its own bundle of
 * subscriptions, replaced whenever the cell receives another model. Emotes are compared with a
 * list of selected items, other kinds with a single id in the user's selection.
 */
#include "profile/ui/CosmeticPoolContainer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "profile/EmoteService.h"
#include "profile/NewProfileCosmeticService.h"
#include "profile/NewProfileDataService.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using Logic::CosmeticType;
using Logic::UserCosmeticInfoModel;
using Service::CosmeticModelPtr;

namespace CosmeticPoolMarks {

// The id of the selection that an item of that kind is compared with; none for the kinds without one.
const std::optional<std::string>* SelectedIdOf(CosmeticType type, const UserCosmeticInfoModel& info) {
    // Returns a pointer into info, valid only as long as info is. A null pointer means the kind
    // has no single selection, while an empty optional means nothing is chosen for it.
    switch (type) {
        case CosmeticType::Avatar: return &info.AvatarId;
        case CosmeticType::Frame: return &info.FrameId;
        case CosmeticType::Insignia: return &info.InsigniaId;
        case CosmeticType::EndTurnAttack: return &info.EndTurnAttackId;
        case CosmeticType::BlastGauge: return &info.BlastGaugeId;
        default: return nullptr;
    }
}

// All three must hold: the kind has a selection, an id is set, and it equals the model's. A null
// info therefore unmarks the item.
bool IsSelectedIn(const Logic::CosmeticModel& model, const UserCosmeticInfoModel* info) {
    if (!info) return false;
    const auto* id = SelectedIdOf(model.Type, *info);
    return id && id->has_value() && **id == model.Id;
}

}  // namespace CosmeticPoolMarks

CosmeticPoolContainer::~CosmeticPoolContainer() { _entryDisposables.clear(); }

void CosmeticPoolContainer::Construct(Platform::DiContainer& container) {
    Base::Construct(container);
    // TryResolve may leave these pointers null; ApplyModel tests each one and skips the streams of
    // a missing service.
    _profile = container.TryResolve<Service::NewProfileDataService>();
    _cosmetic = container.TryResolve<Service::NewProfileCosmeticService>();
    _emote = container.TryResolve<Service::EmoteService>();
}

void CosmeticPoolContainer::ApplyModel(Service::CosmeticPoolEntry& entry, const CosmeticModelPtr& previousModel,
                                       const CosmeticModelPtr& model) {
    (void)previousModel;
    // Done before the null check below, so a cell that is handed no model also stops reacting for
    // its previous one.
    auto& disposables = _entryDisposables[&entry];
    disposables = std::make_unique<Platform::CompositeDisposable>();
    auto* widget = entry.Widget.Get();
    if (!model || !widget) return;
    widget->SetArt(model->Sprite);
    widget->SetId(model->Id);
    widget->EnableLock(!model->IsOwned);
    widget->SetBtnInteractable(model->IsOwned);
    widget->SetTooltipTexts(model->Type == CosmeticType::Avatar, model->Unlock);
    // A reused widget may still carry the previous item's mark. It is cleared before subscribing,
    // since a stream that emits on subscription would otherwise have its answer overwritten.
    widget->EnableSelected(false);

    // The callbacks keep a handle instead of the raw pointer and look the widget up on each event,
    // so an event after the widget's destruction does nothing. Capturing model keeps the item
    // alive for as long as the subscription.
    Platform::Handle<ProfileCosmeticWidget> handle(widget);
    if (model->Type == CosmeticType::Emote) {
        if (_emote) {
            disposables->Add(_emote->LastEmoteUpdatedRx().Subscribe([handle, model](const std::optional<std::string>& id) {
                if (auto* shown = handle.Get()) shown->EnableSelected(id.has_value() && *id == model->Id);
            }));
            // Writes the same mark as the subscription above, so the latest event of either
            // decides. A null list unmarks the emote.
            disposables->Add(_emote->SelectedEmotesRx().Subscribe([handle, model](const Service::EmoteService::ListPtr& selected) {
                auto* shown = handle.Get();
                if (!shown) return;
                shown->EnableSelected(selected && std::any_of(selected->begin(), selected->end(),
                                                              [&](const Logic::CosmeticModel& emote) { return emote.Id == model->Id; }));
            }));
        }
    } else {
        if (_profile) {
            disposables->Add(_profile->CurrentProfileRx().Subscribe([handle, model](const Service::NewProfileDataService::InfoPtr& info) {
                if (auto* shown = handle.Get()) shown->EnableSelected(CosmeticPoolMarks::IsSelectedIn(*model, info ? &info->UserCosmeticInfo : nullptr));
            }));
        }
        // The edited selection and the profile both drive one mark, and the last to emit wins.
        // Being subscribed second, the edited selection prevails when both emit on subscription.
        if (_cosmetic) {
            disposables->Add(_cosmetic->UserCosmeticRx().Subscribe([handle, model](const Service::NewProfileCosmeticService::SelectionPtr& info) {
                if (auto* shown = handle.Get()) shown->EnableSelected(CosmeticPoolMarks::IsSelectedIn(*model, info.get()));
            }));
        }
    }
    auto* clickable = widget->Clickable();
    // Without a clickable the cell still shows its item and mark; it only reports no clicks.
    if (!clickable) return;
    // Card backs are display only here: they report no left click.
    if (model->Type != CosmeticType::CardBack)
        disposables->Add(clickable->LeftClickEvent().Subscribe([this, model](const Core::UI::ClickEvent&) { _clickOnCosmetic->OnNext(model); }));
    // Only these two kinds offer a video preview, by right click.
    if (model->Type == CosmeticType::EndTurnAttack || model->Type == CosmeticType::BlastGauge)
        disposables->Add(clickable->RightClickEvent().Subscribe([this, model](const Core::UI::ClickEvent&) { _showVideoPreview->OnNext(model); }));
}

void CosmeticPoolContainer::OnDestruction() { _entryDisposables.clear(); }

void CosmeticPoolContainer::OnDestroy() {
    // The subscriptions go first, so no stream reaches this container while the base tears down.
    // Clearing again in the destructor finds an empty map and does nothing.
    OnDestruction();
    Base::OnDestroy();
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
