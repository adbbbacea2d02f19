/*
 * Declares the keys of the account settings and the table that ties each one to its JSON text. The
 * enum and the table are kept in step by hand: a key needs an enumerator with its own number and a
 * row with its name. The table is finished with ByName.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Systems::Persistance {

// The keys of one account's "account-settings.json". Keys no code uses stay declared: older files may
// hold them.
enum class AccountSettings {
    // The numbers are written out, so moving a line does not change any value. They run from 0 to
    // 31 without gaps.
    Cookie = 0,
    Username = 1,
    UserUuid = 2,
    Email = 3,
    Avatar = 4,
    AvatarFrame = 5,
    AnonymousPassword = 6,
    TutorialPrompted = 7,
    AnonymousRegisterPromptDate = 8,
    TutorialRevision = 9,
    PlayMode = 10,
    MuteOpponents = 11,
    ShowLandmarks = 12,
    CaptureIndicator = 13,
    LastEventViewed = 14,
    LastPopupViewed = 15,
    LastPatchNotesViewed = 16,
    UnlockAffixesSkipped = 17,
    SpectatingP1 = 18,
    MarketplaceRedirectionReminder = 19,
    CraftingRedirectionReminder = 20,
    HasSeenIntroVideo = 21,
    HasSeenTutoRanked = 22,
    HasSeenTutoNormal = 23,
    HasSeenTutoAI = 24,
    HasSeenTutoPveStory = 25,
    MergeDoNotShowDifferentAnimLevelWarning = 26,
    DefaultCardFolderMode = 27,
    TargetWallet = 28,
    CollectionMode = 29,
    SpectatedPlayerProfileId = 30,
    // The highest number in use; a key added after it with 32 leaves the existing values
    // untouched.
    SelectedDeckUuid = 31,
};

// The parameter is unnamed because its value is not used: its type alone selects this overload
// among the JsonEnumTable functions of other enums. Being constexpr, the table can be built at
// compile time.
constexpr auto JsonEnumTable(AccountSettings) {
    using enum AccountSettings;
    // Each text repeats its enumerator's spelling, but nothing here derives one from the other.
    // Renaming an enumerator therefore keeps the old text, and changing a text means that files
    // written with the former one no longer match it.
    return Utils::Json::MakeEnumTable<AccountSettings>({
        {Cookie, "Cookie"},
        {Username, "Username"},
        {UserUuid, "UserUuid"},
        {Email, "Email"},
        {Avatar, "Avatar"},
        {AvatarFrame, "AvatarFrame"},
        {AnonymousPassword, "AnonymousPassword"},
        {TutorialPrompted, "TutorialPrompted"},
        {AnonymousRegisterPromptDate, "AnonymousRegisterPromptDate"},
        {TutorialRevision, "TutorialRevision"},
        {PlayMode, "PlayMode"},
        {MuteOpponents, "MuteOpponents"},
        {ShowLandmarks, "ShowLandmarks"},
        {CaptureIndicator, "CaptureIndicator"},
        {LastEventViewed, "LastEventViewed"},
        {LastPopupViewed, "LastPopupViewed"},
        {LastPatchNotesViewed, "LastPatchNotesViewed"},
        {UnlockAffixesSkipped, "UnlockAffixesSkipped"},
        {SpectatingP1, "SpectatingP1"},
        {MarketplaceRedirectionReminder, "MarketplaceRedirectionReminder"},
        {CraftingRedirectionReminder, "CraftingRedirectionReminder"},
        {HasSeenIntroVideo, "HasSeenIntroVideo"},
        {HasSeenTutoRanked, "HasSeenTutoRanked"},
        {HasSeenTutoNormal, "HasSeenTutoNormal"},
        {HasSeenTutoAI, "HasSeenTutoAI"},
        {HasSeenTutoPveStory, "HasSeenTutoPveStory"},
        {MergeDoNotShowDifferentAnimLevelWarning, "MergeDoNotShowDifferentAnimLevelWarning"},
        {DefaultCardFolderMode, "DefaultCardFolderMode"},
        {TargetWallet, "TargetWallet"},
        {CollectionMode, "CollectionMode"},
        {SpectatedPlayerProfileId, "SpectatedPlayerProfileId"},
        {SelectedDeckUuid, "SelectedDeckUuid"},
    }).ByName();
}

}  // namespace VMR::Core::Systems::Persistance
