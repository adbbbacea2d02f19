/*
 * Shows the first entry of a reward model on named interface parts, one displayer class per reward
 * kind. Parts arrive through SetParts, are held as handles and are looked up again at each
 * Display, so a part that is gone is skipped quietly. A model without an entry of the displayer's
 * kind changes nothing. Display gives back a card displayer only for card rewards; the other kinds
 * do their painting here and return null, which tells the caller there is no card view to fill.
 */
#include "cards/rewards/RewardDisplayers.h"

#include "cards/chests/ChestModel.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/RewardLists.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/BlastWidget.h"

namespace VMR::Core::Services::Cards {

namespace {

using DTO::TcgCommon::CosmeticType;

// The handle is resolved on each call because its image may be unset or gone; then the sprite is
// simply dropped.
void SetSprite(const Platform::Handle<Platform::Image>& image, RewardSpritePtr sprite) {
    if (Platform::Image* target = image.Get()) target->SetSprite(std::move(sprite));
}

// A template because the avatar container is a RectTransform while the other cosmetic parts are
// images.
template <class T>
void Show(const Platform::Handle<T>& part, bool shown) {
    if (T* target = part.Get()) target->GetGameObject().SetActive(shown);
}

}  // namespace

ICardDisplayer* AtomicRewardDisplayer::Display(const NewRewardModel& model) {
    if (const auto* entry = FirstOf(model.AtomicRewardData)) SetSprite(_icon, entry->Icon);
    return nullptr;
}

void BlastRewardDisplayer::SetParts(Scenes::Common::UI::Gameplay::BlastWidget* blast) { _blast = blast; }

void BlastRewardDisplayer::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_blast); }

// Level and icon are set together or not at all: both the entry and the widget must be there.
ICardDisplayer* BlastRewardDisplayer::Display(const NewRewardModel& model) {
    const auto* entry = FirstOf(model.BlastRewardData);
    auto* blast = _blast.Get();
    if (entry && blast) {
        blast->SetLevel(entry->Level);
        blast->SetIcon(entry->Icon);
    }
    return nullptr;
}

void CardRewardDisplayer::SetParts(NewCardUIDisplayer* displayer) { _displayer = displayer; }

void CardRewardDisplayer::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_displayer); }

// The result is null when the handle has no target, so the caller has to check it even for a card
// reward.
ICardDisplayer* CardRewardDisplayer::Display(const NewRewardModel& /*model*/) { return _displayer.Get(); }

ICardDisplayer* ChestRewardDisplayer::Display(const NewRewardModel& model) {
    const auto* entry = FirstOf(model.ChestRewardData);
    // An entry can come without its chest model, and the icon then stays as it was.
    if (entry && entry->Chest) SetSprite(_icon, entry->Chest->TransparencySprite);
    return nullptr;
}

void CosmeticRewardDisplayer::RemapReferences(const Platform::ReferenceMap& map) {
    // Each handle in Parts must be listed here; one added to the struct but not to this call would
    // keep its old target.
    map.RemapAll(_parts.AvatarContainer, _parts.Emote, _parts.Avatar, _parts.Frame, _parts.Cardback, _parts.Bar, _parts.Attack);
}

ICardDisplayer* CosmeticRewardDisplayer::Display(const NewRewardModel& model) {
    const auto* entry = FirstOf(model.CosmeticRewardData);
    // Leaving before the Show calls matters: a model without a cosmetic would otherwise hide all
    // six parts.
    if (!entry) return nullptr;
    const CosmeticType type = entry->Type;
    // Each part is switched on or off, not just the wanted one, so a displayer used again drops
    // its earlier picture. For EMOTE, the emote is shown, the other five are hidden, and the
    // switch below gives the emote its sprite.
    Show(_parts.Attack, type == CosmeticType::ATTACK_ANIMATION);
    Show(_parts.AvatarContainer, type == CosmeticType::AVATAR);
    Show(_parts.Frame, type == CosmeticType::AVATAR_FRAME);
    Show(_parts.Cardback, type == CosmeticType::CARD_BACK);
    Show(_parts.Emote, type == CosmeticType::EMOTE);
    Show(_parts.Bar, type == CosmeticType::SPECIAL_ATTACK_BAR);
    switch (type) {
        case CosmeticType::ATTACK_ANIMATION: SetSprite(_parts.Attack, entry->Icon); break;
        // The container is shown; the picture sits on the avatar inside it.
        case CosmeticType::AVATAR: SetSprite(_parts.Avatar, entry->Icon); break;
        case CosmeticType::AVATAR_FRAME: SetSprite(_parts.Frame, entry->Icon); break;
        case CosmeticType::CARD_BACK: SetSprite(_parts.Cardback, entry->Icon); break;
        case CosmeticType::EMOTE: SetSprite(_parts.Emote, entry->Icon); break;
        case CosmeticType::SPECIAL_ATTACK_BAR: SetSprite(_parts.Bar, entry->Icon); break;
        // A kind with no part of its own ends here with all six hidden and no sprite set.
        default: break;
    }
    return nullptr;
}

ICardDisplayer* CurrencyRewardDisplayer::Display(const NewRewardModel& model) {
    const auto* entry = FirstOf(model.CurrencyRewardData);
    if (!entry) return nullptr;
    SetSprite(_icon, entry->Icon);
    if (entry->ColorOverride)
        if (Platform::Image* icon = _icon.Get()) icon->SetColor(*entry->ColorOverride);
    return nullptr;
}

ICardDisplayer* MintPassRewardDisplayer::Display(const NewRewardModel& model) {
    if (const auto* entry = FirstOf(model.MintPassRewardData)) SetSprite(_icon, entry->Icon);
    return nullptr;
}

ICardDisplayer* RandomCardRewardDisplayer::Display(const NewRewardModel& model) {
    // Random card data is a single optional record, not a list, so FirstOf is not needed.
    if (model.RandomCardRewardData) SetIcon(model.RandomCardRewardData->Icon);
    return nullptr;
}

void RandomCardRewardDisplayer::SetIcon(RewardSpritePtr icon) { SetSprite(_icon, std::move(icon)); }

}  // namespace VMR::Core::Services::Cards
