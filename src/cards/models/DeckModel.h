#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/models/CardBackModel.h"
#include "cards/models/SAModel.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// The client's one model of a deck: its battle and field cards, each list kept in deck order (the element
// ring, then for battle cards the current power, highest first), its three blast slots, card back,
// showcased card and box pictures, and the server's figures as they were when the deck was loaded (no
// operation recomputes them). Equal only to itself.
class DeckModel {
public:
    using CardModelPtr = std::shared_ptr<Services::Cards::CardModel>;
    // Slot i holds the blast of level i + 1, or nothing; copies of a deck share the same list.
    using SpecialAttackList = std::vector<std::optional<SAModel>>;

    DeckModel() = default;
    // The same blast list, new card lists holding the same cards; validity is recomputed from the
    // completeness flag and the blast list.
    DeckModel(const DeckModel& model);
    DeckModel& operator=(const DeckModel&) = delete;

    int32_t TotalCardsInDeck() const { return static_cast<int32_t>(BattleCards.size() + FieldCards.size()); }
    // The battle cards' current power plus the field cards' power cost.
    int32_t TotalPower() const;
    int32_t GetFieldCardCount() const { return static_cast<int32_t>(FieldCards.size()); }

    // No count limit and no duplicate test; a card that is neither battle nor field is not added.
    void AddCardModels(const CardModelPtr& cardModel);
    // The first card of the same IAN in the list of the card's type.
    void RemoveCardModel(const CardModelPtr& cardModel);
    void SetCardModels(const std::vector<CardModelPtr>& models);
    void ClearCardModels();
    void Clear() { ClearCardModels(); }
    // The battle cards, then the field cards.
    std::vector<CardModelPtr> GetAllCardModels() const;
    // Takes over an imported deck's blasts, cards, showcased card and card back; the identity, the
    // load-time figures and the box pictures stay.
    void PrepareForImport(const DeckModel& model);
    void Sort();
    // Nothing tells the deck from a blank one: no card, no blast, the default card back, no showcase.
    bool IsEmpty() const;
    // A slot that is absent or holds SA_NONE counts as a missing blast, as does a list of fewer than three.
    bool HasSpecialAttackMissing() const;

    std::optional<std::string> Name;
    std::optional<std::string> Uuid;
    CardModelPtr ShowcasedCard;
    std::shared_ptr<SpecialAttackList> SpecialAttacks;
    std::vector<CardModelPtr> BattleCards;
    std::vector<CardModelPtr> FieldCards;
    std::shared_ptr<Platform::Sprite> BoxAsset;
    std::shared_ptr<Platform::Sprite> BoxInfoAsset;
    std::shared_ptr<CardBackModel> CardBack;
    int32_t HighestBlastLevel = 0;
    int32_t InitialTotalCards = 0;
    int32_t InitialFieldCount = 0;
    bool isValid = false;
    bool InitialDeckIsComplete = false;
    int32_t InitialPowerSum = 0;

    // The ring position of an element; a card without one sorts after the ring.
    static int RingPosition(const std::optional<DTO::TcgCommon::CardElement>& element);

private:
    void AddWithoutSort(const CardModelPtr& cardModel);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
