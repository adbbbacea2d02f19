/*
 * Turns the server's optional user record into the plain fields the client reads, with fallbacks
 * where the record leaves a value out. The constructor copies the top-level fields first, then
 * those of the nested Extra block if there is one, and settles the display name last. Afterwards
 * SetUserExp can replace the five level fields together without touching the rest of the model.
 */
#include "shell/session/UserModel.h"

#include "contracts/helpers/StringUtils.h"
#include "utils/VmrTokenUtils.h"

namespace VMR::Core::Models {

namespace {

// An absent count takes the same path as an empty string, so the converter decides what number it
// becomes. The result is a double, which holds whole numbers exactly only up to 2^53.
double TokenCount(const std::optional<std::string>& deci10) {
    return Utils::VmrTokenUtils::ConvertTokenCountFromDeci10String(deci10.value_or(""));
}

}  // namespace

UserModel::UserModel(const std::optional<DTO::TcgApi::FUser>& record) {
    if (!record) return;
    const auto& user = *record;
    // Uuid, ProfileId and Username are plain strings, so absent and empty become the same here.
    // Optional fields such as Email keep the difference.
    Uuid = user.Uuid.value_or("");
    ProfileId = user.ProfileId.value_or("");
    Email = user.Email;
    Username = user.Username.value_or("");
    PolygonWalletId = user.PolygonWalletId;
    PolygonWalletConfirmed = user.PolygonWalletConfirmed;
    Level = user.Level;
    NextLevelExpThreshold = user.NextLevelExpThreshold;
    NextLevelExpRequired = user.NextLevelExpRequired;
    CurrentLevelPercent = user.CurrentLevelPercent;
    LevelExpTotal = user.LevelExpTotal;
    VmrTokenLockedCount = TokenCount(user.VmrTokenCountMpcLocked);
    VmrTokenOldWalletsAvailableCount = TokenCount(user.VmrTokenCountDeci18);
    VmrTokenOldWalletsAvailableCountFormated = user.VmrTokenCountFormated;
    PaidGemsPassSku = user.PaidGemsPassSku;
    FreeMintCount = user.FreeMintCount;
    LegacyPackTier = user.LegacyPackTier;
    ProfileBannerId = user.ProfileBannerId;
    PhoneNumber = user.PhoneNumber;
    CardPackBuyCheckpointDate = user.CardPackBuyCheckpointDate;
    CardPackBuyResetInMn = user.CardPackBuyResetInMn;
    RedeemCodeFailedAttemptCount = user.RedeemCodeFailedAttemptCount;
    RedeemCodeBannedUnlockAt = user.RedeemCodeBannedUnlockAt;
    BanUntilDate = user.BanUntilDate;
    AcceptTermsRequired = user.AcceptTermsRequired;
    MatchmakingBanUnlockAt = user.MatchmakingBanUnlockAt;
    HasActivePveSession = user.HasActivePveSession;
    CardPackBuyLimit = user.CardPackBuyLimit;
    FreeGemsCount = user.FreeGemsCount;
    AvatarId = user.AvatarId;
    AvatarFrameId = user.AvatarFrameId;
    CardPackBuyCountSinceCheckpoint = user.CardPackBuyCountSinceCheckpoint;
    LanguageCode = user.LanguageCode;
    VmrTokenClaim = user.VmrTokenClaimable;
    DailyStoneClaimAvailable = user.DailyClaimCraftingStoneStaticAvailable;
    DailyGoldClaimAvailable = user.DailyClaimGoldAvailable;
    SolanaAccountId = user.SolanaAccountId;
    // Without Extra the fields below keep their in-class defaults, for example DeckCountLimit 0
    // and CraftingEnabled false.
    if (const auto& extra = user.Extra) {
        CardFilterPresets = extra->CardFilterPresets;
        SelectedCardFilterPreset = extra->SelectedCardFilterPreset;
        // Set only when both Extra and its chest counts are present; otherwise the field stays
        // empty, which is not the same as a count of 0.
        if (extra->LimitedPurchasableChestsCounts)
            Limiteds103ClassicOmega = extra->LimitedPurchasableChestsCounts->S103ClassicOmega;
        TermsRevision = extra->TermsRevision;
        DeckCountLimit = extra->DeckCountLimit;
        DuelAiEnabled = true;
        DuelRaidEnabled = true;
        DuelNormalEnabledIn = 0;
        DuelNormalEnabled = true;
        DuelRankedEnabledIn = 0;
        DuelRankedEnabled = true;
        IsPveAnimationSpeedUp = extra->PveAnimationSpeedUp;
        IsPveAutomaticPlay = extra->PveAutomaticPlay;
        CraftingStonesStatic = extra->CraftingStonesStatic;
        CraftingStonesEternal = extra->CraftingStonesEternal;
        Rir = extra->Gold;
        CraftingEnabled = extra->CraftingEnabled;
        RankedEnabled = extra->RankedEnabled.value_or(false);
        DailyMissionEnabled = extra->DailyMissionEnabled;
        WeeklyMissionEnabled = extra->WeeklyMissionEnabled;
        WeeklyVictoryPoints = extra->WeeklyGamePoints;
        // The sense is inverted: a public profile (true) gives IsProfileRestricted false. Without
        // Extra it also stays false.
        IsProfileRestricted = !extra->IsProfilePublic;
    }
    // Must follow the copy of Username, and stands outside the Extra block so that a record
    // without one is covered too.
    CheckAnonymous();
}

void UserModel::CheckAnonymous() {
    if (Utils::StringUtils::IsBlank(Username)) Username = ANONYMOUS;
}

// Stores the values as given, with no range check and no derivation of one from another. All five
// are int, so two swapped arguments would still compile.
void UserModel::SetUserExp(int levelExpTotal, int level, int currentLevelPercent, int nextLevelExpTreshold,
                           int nextLevelExpRequired) {
    LevelExpTotal = levelExpTotal;
    Level = level;
    CurrentLevelPercent = currentLevelPercent;
    NextLevelExpThreshold = nextLevelExpTreshold;
    NextLevelExpRequired = nextLevelExpRequired;
}

}  // namespace VMR::Core::Models
