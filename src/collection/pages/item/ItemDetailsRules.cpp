/*
 * Decides which buttons an item page offers and builds its numbering, countdown, address and price
 * texts. The functions are pure: each works from its arguments alone, with the current time and
 * the texts passed in, so the manager can call them at any moment and in any order.
 */
#include "collection/pages/item/ItemDetailsRules.h"

#include <chrono>
#include <vector>

#include "cards/CardModel.h"
#include "overlays/webview/WebViewUtils.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails::ItemDetailsRules {

using DTO::TcgCommon::BlockchainState;
using DTO::TcgCommon::CardAdvancement;
using DTO::TcgCommon::CardRarity;
using Services::Blockchain::TokenAmount;

// Each test can only refuse. Of the states, MINTED, PENDING_MINT and NOT_MINTABLE get through,
// while MINTABLE does not.
bool CardIsCraftable(const Services::Cards::CardModel& card, bool isLocked) {
    if (!card.IsCraftable) return false;
    const auto state = card.BlockchainState;
    if (state == BlockchainState::FROZEN || state == BlockchainState::MINTABLE || state == BlockchainState::PHYSICAL) return false;
    if (card.Rarity == CardRarity::DIVINE || card.Rarity == CardRarity::EXCLUSIVE || card.Rarity == CardRarity::UNIQUE) return false;
    return card.Advancement != CardAdvancement::COMBO && !isLocked;
}

// Each rank adds a quarter: rank 3 gives (3 - 1) * 0.25 = 0.5. Nothing is clamped, so rank 0 gives
// -0.25.
float RankFill(int rank) { return static_cast<float>(rank - 1) * 0.25f; }

std::string NumberingLabel(int numbering) { return numbering < 1 ? "#?" : "#" + std::to_string(numbering); }

bool ShowsWeb3(const Services::Cards::CardModel& card) {
    const auto state = card.BlockchainState;
    return state == BlockchainState::MINTED || state == BlockchainState::FROZEN || state == BlockchainState::PHYSICAL;
}

// Season 3 is still refused; season 4 is the first that can be converted.
bool ShowsConvert(const Services::Cards::CardModel& card) {
    const auto state = card.BlockchainState;
    return (state == BlockchainState::MINTABLE || state == BlockchainState::NOT_MINTABLE) && card.Season > 3;
}

// The card's rarity and state can refuse even when shredding is enabled; the switch alone decides
// for the rest.
bool ShowsShred(const Services::Cards::CardModel& card, bool shredEnabled) {
    if (card.Rarity == CardRarity::DIVINE || card.Rarity == CardRarity::UNIQUE) return false;
    if (card.BlockchainState == BlockchainState::FROZEN || card.BlockchainState == BlockchainState::PHYSICAL) return false;
    return shredEnabled;
}

std::string CountdownText(Utils::DateTime date, Utils::DateTime now, std::string_view dayShort, std::string_view hourShort) {
    using namespace std::chrono;
    const auto span = date - now;
    // Both parts truncate toward zero, so a past date reads "-1d -5h", not "-2d 19h".
    const auto days = duration_cast<std::chrono::days>(span);
    // Taking the whole days off first leaves less than one day: 53 hours 40 minutes give 2 days,
    // then 5 hours, and the minutes are dropped.
    const auto hours = duration_cast<std::chrono::hours>(span - days);
    return "Numbering: <color=#0DE1F4><b>" + std::to_string(days.count()) + std::string(dayShort) + " " + std::to_string(hours.count()) +
           std::string(hourShort) + "</b></color>";
}

std::string NumberingText(int numbering) { return "Numbering: <color=#0DE1F4><b>#" + std::to_string(numbering) + "</b></color>"; }

std::string InventoryAddress(std::string_view portalRoot, std::string_view searchTerm, std::string_view nftId) {
    using Services::WebView::WebViewUtils;
    return std::string(portalRoot) + "/inventory/assets?stacksMode=false&nftType=TCG_CARD&orderBy=NAME_ASC&search=" +
           WebViewUtils::EncodeComponent(searchTerm) + "#asset/" + WebViewUtils::EncodeComponent(nftId) + "/overview";
}

// Adds one part for each price above zero, and a single shortfall clears HasEnough for good. A
// price of 1 free mint and 50 eternal stones against holdings of 2 and 20 lists both parts but
// ends with HasEnough false. With no price at all the text is empty and HasEnough stays true.
MintPriceView DescribeMintPrice(const MintPrice& price, const MintHoldings& holdings) {
    MintPriceView view;
    std::vector<std::string> parts;
    auto add = [&](std::string text, bool enough) {
        parts.push_back(std::move(text));
        view.HasEnough = view.HasEnough && enough;
    };
    if (price.FreeMints > 0) add("<sprite name=free-mint>" + std::to_string(price.FreeMints), holdings.FreeMints >= price.FreeMints);
    if (price.Token > TokenAmount{}) {
        view.HasToken = true;
        // Without a token balance the player counts as not having enough.
        add("<sprite name=token>" + price.TokenText, holdings.Tokens && *holdings.Tokens >= price.Token);
    }
    if (price.EternalStones > 0)
        add("<sprite name=eternal-stone>" + std::to_string(price.EternalStones), holdings.EternalStones >= price.EternalStones);
    if (price.FreeGems > 0) add("<sprite name=vudoru>" + std::to_string(price.FreeGems), holdings.FreeGems >= price.FreeGems);
    for (size_t i = 0; i < parts.size(); ++i) view.Text += (i ? " + " : "") + parts[i];
    return view;
}

// "1500000000" keeps its digits as units and gets scale 9, which makes 1.5. The digit check turns
// away signs, points and spaces before Parse sees them.
std::optional<TokenAmount> TokenFromDeci9(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const auto whole = TokenAmount::Parse(text);
    if (!whole || whole->Scale != 0) return std::nullopt;
    return TokenAmount{whole->Units, 9};
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails::ItemDetailsRules
