/*
 * Builds finished card models from catalogue entries and adds what other services supply: texts,
 * runes, sprite and video keys. Create lays down the catalogue card's values, overrides them with
 * what a catalogue id says, lets the enricher change the model, and derives the rest from that
 * result. The derived parts read IAN, numbering, chain state and animation level from the model,
 * so they must come after the enricher. Server records take the path through the factory instead,
 * and Finish is applied to what it returns.
 */
#include "cards/NetCardService.h"

#include <chrono>
#include <cstdio>

#include "assets/GlobalCardExtrasService.h"
#include "cards/CatalogsService.h"
#include "cards/CatalogsUtils.h"
#include "cards/NetCardFactory.h"
#include "contracts/helpers/StringUtils.h"
#include "shell/localization/LocalizationService.h"
#include "shell/session/AccountSource.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "utils/GameInfo.h"

namespace VMR::Core::Services::Cards {

using DTO::TcgCommon::BlockchainState;
using Utils::StringUtils;

namespace {

std::string SpriteTag(std::string_view word) { return "<sprite name=\"" + std::string(word) + "\">"; }

// Pads with zeros but never cuts: 7 gives "007" and 1234 stays "1234". The longest int32_t text
// has 11 characters, so 16 bytes also hold the terminator.
std::string AtLeastThreeDigits(int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", value);
    return buffer;
}

// Rounds down to whole days before splitting the date, so a time late on the last day of 1969
// still gives 1969. No time zone is applied.
int YearOf(Utils::DateTime time) {
    return static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(time)}.year());
}

// Picks the sprite word for the Web3 line; no value means the card is shown as "static". A pending
// mint already reads as "eternal", while a MINTED card does so only with a non-blank NftID.
std::optional<std::string_view> StateWord(const CardModel& model) {
    switch (model.BlockchainState) {
        case BlockchainState::FROZEN:
            return "frozen";
        case BlockchainState::PHYSICAL:
            return "physical";
        case BlockchainState::PENDING_MINT:
            return "eternal";
        case BlockchainState::MINTED:
            if (model.NftID && !StringUtils::IsBlank(*model.NftID)) return "eternal";
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Keeps plain pointers to the services, so they must outlive the converter.
NetCardService::NetCardService(Video::VideoAssetsService& videos, Addressables::GlobalCardExtrasService& extras,
                               Localization::LocalizationService& localization, Platform::Lazy<User::ISignedInAccount> user,
                               Catalogs::CatalogsService& catalogs, const Utils::GameInfo& game)
    : _videos(&videos), _extras(&extras), _localization(&localization), _user(user), _catalogs(&catalogs), _game(&game) {}

NetCardService::~NetCardService() = default;

// Create does not check this; MapRecordAsync polls it before it converts a record.
bool NetCardService::IsReady() const { return _extras->IsReady() && _catalogs->IsReady() && _localization->IsReady(); }

// Builds the factory on first use and keeps it. The factory is handed this converter, whose
// deleted copy operations keep it at one address.
NetCardFactory& NetCardService::Factory() {
    if (!_factory) _factory = std::make_unique<NetCardFactory>(*this);
    return *_factory;
}

NetCardService::CardModelPtr NetCardService::Create(std::string_view ianOrCatalogId, const Enricher& enricher) const {
    // This only warns: the model is still built, with whatever the localization returns now.
    if (!_localization->IsReady()) _log.Warning("Too early for complete CardModel creation, localization is not ready yet!");
    if (StringUtils::IsBlank(ianOrCatalogId)) return nullptr;
    const auto* card = _catalogs->GetCard(ianOrCatalogId);
    if (!card) return nullptr;
    const auto* variant = _catalogs->GetIv(ianOrCatalogId);
    const auto infos = Catalogs::CatalogsUtils::GetInfosFromCatalogId(ianOrCatalogId);

    auto model = std::make_shared<CardModel>();
    model->IAN = card->Ian;
    model->IsFoil = false;
    model->Faction = card->Faction;
    // A card without elements reads as one with none: AIR, and no colours.
    const auto& elements = card->Elements;
    model->Element = elements && !elements->empty() ? elements->front() : DTO::TcgCommon::CardElement::AIR;
    // The model gets its own copy of the list, so changing it leaves the catalogue card as it was.
    model->AvailableColors = std::make_shared<std::vector<DTO::TcgCommon::CardElement>>(elements.value_or(
        std::vector<DTO::TcgCommon::CardElement>{}));
    model->Grade.reset();
    model->Rank = 0;
    model->Id = card->Id;
    model->PhysicalId = card->PhysicalId;
    model->PhysicalMax = card->PhysicalMax;
    model->PhysicalSet = card->PhysicalSet;
    model->RootIAN = card->RootIan;
    model->Season = card->Season;
    model->Set = card->Set;
    model->Artist = card->Artist;
    model->Advancement = card->Advancement;
    model->Type = card->Type;
    model->Rarity = card->Rarity;
    // All three powers start from one value, and a catalogue variant below replaces all three
    // together.
    model->BasePower = model->CurrentPower = model->PowerCost = card->BasePower;
    model->IsCraftable = card->Craftable;
    if (card->WhereToObtain) model->WhereToObtain = std::make_shared<std::vector<DTO::TcgCommon::CardObtention>>(*card->WhereToObtain);
    model->NumberingDate = card->NumberingDate;

    // What the id itself says about the card wins over the catalogue card's general values set
    // above.
    if (infos) {
        model->IAN = infos->Ian;
        model->IsFoil = infos->IsFoil;
        model->Faction = infos->Faction;
        model->Element = infos->Element;
        model->Rank = infos->Rank;
        model->Grade = infos->Grade;
    }
    // Runs before the enricher, so a record has the last word. With BasePower 100 and NominalPower
    // 150, all three read 150 until the enricher changes one.
    if (variant) model->BasePower = model->CurrentPower = model->PowerCost = variant->NominalPower;
    // The default enricher is empty, and calling an empty std::function throws.
    if (enricher) enricher(*model);

    Localize(*model);
    LoadRunes(*model);
    LoadSprites(*model);
    LoadVideoKeys(*model);
    return model;
}

void NetCardService::Localize(CardModel& model) const {
    const std::string ian = model.IAN.value_or("");
    const std::string prefix = "card-info/" + ian;
    model.Name = _localization->Get(prefix + "/name");
    model.Description = _localization->Get(prefix + "/description");
    model.Catchline = _localization->Get(prefix + "/catchline");
    model.Title = _localization->Get(prefix + "/title");

    const auto* card = _catalogs->GetCard(ian);
    if (!card) {
        _log.Error("Null catalog card for IAN " + ian + "!");
        return;
    }
    // Season 2, set 1 reads the key "entity/set/2/1".
    model.SeasonName = _localization->Get("entity/set/" + std::to_string(card->Season) + "/" + std::to_string(card->Set));
    model.Copyright = std::to_string(YearOf(card->ReleaseDate)) + " " + _game->GameName + "\u2122";

    // The advancement comes from the model, the other parts from the catalogue card. Set 3, id 7
    // of 50 ends the line in "-3-007/050".
    const std::string baseLine = SpriteTag(StringUtils::SanitizeEnum(card->Faction)) +
                                 StringUtils::GetAdvancementShortened(model.Advancement) + "-" + std::to_string(card->PhysicalSet) +
                                 "-" + AtLeastThreeDigits(card->PhysicalId) + "/" + AtLeastThreeDigits(card->PhysicalMax);
    // The number is shown from 1 upwards. With a state word but a numbering of 0, the line gets
    // the "eternal" sprite and "#?", whichever word was found.
    const auto word = StateWord(model);
    if (!word)
        model.Web3Description = SpriteTag("static") + " | " + baseLine;
    else if (model.Numbering < 1)
        model.Web3Description = SpriteTag("eternal") + "#? | " + baseLine;
    else
        model.Web3Description = SpriteTag(*word) + "#" + std::to_string(model.Numbering) + " | " + baseLine;
}

void NetCardService::LoadRunes(CardModel& model) const {
    const auto* runes = _catalogs->GetRunes(&model);
    // A missing entry, an unset list and an empty list are treated alike: model.Runes keeps what
    // it had.
    if (!runes || !*runes || (*runes)->empty()) return;
    auto list = std::make_shared<std::vector<RuneModel>>();
    list->reserve((*runes)->size());
    for (const auto& rune : **runes) list->push_back(RuneModel{rune.Name, rune.Level});
    model.Runes = std::move(list);
}

void NetCardService::LoadSprites(CardModel& model) const { model.ArtworkSprite = _extras->GetSmallArtworkSprite(model.IAN.value_or("")); }

// Below level 1 both keys stay as they were. The two requests differ only in the third argument,
// true for the full animation and false for the small one.
void NetCardService::LoadVideoKeys(CardModel& model) const {
    if (model.AnimationLevel < 1) return;
    const std::string ian = model.IAN.value_or("");
    model.FullAnimationKey = _videos->GetAnimationKey(ian, model.AnimationLevel, true, true);
    model.SmallAnimationKey = _videos->GetAnimationKey(ian, model.AnimationLevel, false, true);
}

// Needs _user, which the protected default constructor leaves empty, so a double built that way
// must not get here.
void NetCardService::Finish(CardModel& model) const {
    if (model.BlockchainState == BlockchainState::MINTABLE) model.BlockchainState = BlockchainState::NOT_MINTABLE;
    const auto user = (*_user)->SignedInUuid();
    // Ownership needs both ids: with nobody signed in, or no owner on the card, the result is
    // false.
    model.IsOwned = user && model.OwnerUuid && *model.OwnerUuid == *user;
}

}  // namespace VMR::Core::Services::Cards
