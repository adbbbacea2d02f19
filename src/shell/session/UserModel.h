#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FUser.h"
#include "contracts/api/records/FUserExtraCardFilterPreset.h"
#include "contracts/api/records/FVmrTokenClaimable.h"
#include "contracts/common/CommonEnums.h"
#include "utils/DateTime.h"

namespace VMR::Core::Models {

// The signed-in player as the account services publish it: filled once from the server's user record
// and replaced whole on each refresh. Changes made in place are not published.
class UserModel {
public:
    UserModel() = default;
    // An absent record gives every field its default ("Anonymous" included: the name stays empty).
    explicit UserModel(const std::optional<DTO::TcgApi::FUser>& user);

    // "Anonymous" in place of an absent, empty or blank name.
    void CheckAnonymous();
    void SetUserExp(int levelExpTotal, int level, int currentLevelPercent, int nextLevelExpTreshold, int nextLevelExpRequired);
    void SetPveAutoplayState(bool state) { IsPveAutomaticPlay = state; }
    void SetPveSpeed(bool state) { IsPveAnimationSpeedUp = state; }

    static constexpr const char* ANONYMOUS = "Anonymous";

    std::string Uuid;
    // The public profile id: duel records name their sides by it.
    std::string ProfileId;
    // Absent or blank for an anonymous account.
    std::optional<std::string> Email;
    std::string Username;
    std::optional<std::string> PolygonWalletId;
    bool PolygonWalletConfirmed = false;
    int Level = 0;
    int NextLevelExpThreshold = 0;
    int NextLevelExpRequired = 0;
    int CurrentLevelPercent = 0;
    int LevelExpTotal = 0;
    double VmrTokenLockedCount = 0.0;
    double VmrTokenOldWalletsAvailableCount = 0.0;
    std::optional<std::string> VmrTokenOldWalletsAvailableCountFormated;
    std::optional<std::string> PaidGemsPassSku;
    int FreeMintCount = 0;
    std::optional<int> LegacyPackTier;
    std::optional<std::string> ProfileBannerId;
    std::optional<std::string> PhoneNumber;
    std::optional<Utils::DateTime> CardPackBuyCheckpointDate;
    std::optional<int> CardPackBuyResetInMn;
    int RedeemCodeFailedAttemptCount = 0;
    // Until then the player may not redeem gift codes.
    std::optional<Utils::DateTime> RedeemCodeBannedUnlockAt;
    std::optional<Utils::DateTime> BanUntilDate;
    std::optional<std::vector<DTO::TcgApi::FUserExtraCardFilterPreset>> CardFilterPresets;
    // 1-based number of the selected preset.
    std::optional<int> SelectedCardFilterPreset;
    std::optional<int> Limiteds103ClassicOmega;
    int TermsRevision = 0;
    int DeckCountLimit = 0;
    bool AcceptTermsRequired = false;
    std::optional<Utils::DateTime> MatchmakingBanUnlockAt;
    int UpdatePersonalInformationCount = 0;
    bool HasActivePveSession = false;
    bool DuelAiEnabled = false;
    bool DuelRaidEnabled = false;
    int DuelNormalEnabledIn = 0;
    bool DuelNormalEnabled = false;
    int DuelRankedEnabledIn = 0;
    bool DuelRankedEnabled = false;
    int CardPackBuyLimit = 0;
    bool IsPveAnimationSpeedUp = false;
    bool IsPveAutomaticPlay = false;
    int FreeGemsCount = 0;
    int CraftingStonesStatic = 0;
    int CraftingStonesEternal = 0;
    int Rir = 0;
    std::optional<std::string> AvatarId;
    std::optional<std::string> AvatarFrameId;
    bool CraftingEnabled = false;
    bool RankedEnabled = false;
    bool DailyMissionEnabled = false;
    bool WeeklyMissionEnabled = false;
    int CardPackBuyCountSinceCheckpoint = 0;
    DTO::TcgCommon::LanguageCode LanguageCode{};
    int WeeklyVictoryPoints = 0;
    bool IsProfileRestricted = false;
    std::optional<DTO::TcgApi::FVmrTokenClaimable> VmrTokenClaim;
    bool DailyStoneClaimAvailable = false;
    bool DailyGoldClaimAvailable = false;
    std::optional<std::string> SolanaAccountId;
};

}  // namespace VMR::Core::Models
