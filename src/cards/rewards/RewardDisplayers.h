#pragma once

#include "cards/rewards/IRewardDisplayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Scenes::Common::UI::Gameplay {
class BlastWidget;
}

namespace VMR::Core::Services::Cards {

class NewCardUIDisplayer;

// The eight reward displayers. A model without an entry of its kind leaves the parts as the template has them.

// The displayers whose only part is one icon image.
class IconRewardDisplayer : public Platform::Behaviour, public IRewardDisplayer {
public:
    void SetParts(Platform::Image* icon) { _icon = icon; }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_icon); }

    Platform::Handle<Platform::Image> _icon;
};

class AtomicRewardDisplayer : public IconRewardDisplayer {
public:
    ICardDisplayer* Display(const NewRewardModel& model) override;
};

class BlastRewardDisplayer : public Platform::Behaviour, public IRewardDisplayer {
public:
    void SetParts(Scenes::Common::UI::Gameplay::BlastWidget* blast);
    ICardDisplayer* Display(const NewRewardModel& model) override;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<Scenes::Common::UI::Gameplay::BlastWidget> _blast;
};

class CardRewardDisplayer : public Platform::Behaviour, public IRewardDisplayer {
public:
    void SetParts(NewCardUIDisplayer* displayer);
    // Paints nothing: the painter fills and cycles the card view.
    ICardDisplayer* Display(const NewRewardModel& model) override;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Handle<NewCardUIDisplayer> _displayer;
};

class ChestRewardDisplayer : public IconRewardDisplayer {
public:
    ICardDisplayer* Display(const NewRewardModel& model) override;
};

class CosmeticRewardDisplayer : public Platform::Behaviour, public IRewardDisplayer {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> AvatarContainer;
        Platform::Handle<Platform::Image> Emote, Avatar, Frame, Cardback, Bar, Attack;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    // Shows exactly the part of the first entry's kind (none for a profile banner).
    ICardDisplayer* Display(const NewRewardModel& model) override;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

class CurrencyRewardDisplayer : public IconRewardDisplayer {
public:
    // Without a colour override the icon keeps the template's colour.
    ICardDisplayer* Display(const NewRewardModel& model) override;
};

class MintPassRewardDisplayer : public IconRewardDisplayer {
public:
    ICardDisplayer* Display(const NewRewardModel& model) override;
};

class RandomCardRewardDisplayer : public IconRewardDisplayer {
public:
    ICardDisplayer* Display(const NewRewardModel& model) override;
    void SetIcon(RewardSpritePtr icon);
};

}  // namespace VMR::Core::Services::Cards
