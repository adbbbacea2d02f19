/*
 * Checks the copying constructors of the two profile models, which take a pointer to a source
 * model. Each model is filled with values that differ from its defaults, copied, and compared
 * field by field; a null source must give a default model. A field added to either model needs a
 * line in both the filling and the comparing half, or its copying goes unchecked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/CardModel.h"
#include "profile/logic/NewProfileInfoModel.h"
#include "profile/logic/ProfileInfoModel.h"

namespace VMR::Tests {
namespace {

using Core::Scenes::Transition::Profile::Logic::NewProfileInfoModel;
using Core::Scenes::Transition::Profile::Logic::ProfileInfoModel;
using DTO::TcgCommon::ERating;

TEST(ProfileInfoModelsTest, ACopyTakesEveryFieldButTheRestrictionAndNoSourceLeavesTheDefaults) {
    NewProfileInfoModel shown;
    // Set to true so that the false expected in the copy proves the flag was left out; with the
    // default, the check would show nothing.
    shown.IsProfileRestricted = true;
    shown.Username = "Rival";
    shown.UserLevel = 12;
    shown.CurrentExp = 340;
    shown.NextLevelExp = 400;
    shown.SuccessCount = 9;
    shown.AdventurePoints = 3;
    shown.CollectionScore = 1200;
    shown.Rank = ERating::GOLD;
    shown.RankPoints = 1600;
    shown.EM = 1.5f;
    shown.UserCosmeticInfo.AvatarId = "avatar-1";
    shown.UserCosmeticInfo.InsigniaLevel = 2;
    // Engages the optional with a default value, so the test covers whether it is present and not
    // what it contains.
    shown.CollectionStat.emplace();

    const NewProfileInfoModel copy(&shown);
    EXPECT_FALSE(copy.IsProfileRestricted);
    EXPECT_EQ(copy.Username, "Rival");
    EXPECT_EQ(copy.UserLevel, 12);
    EXPECT_EQ(copy.CurrentExp, 340);
    EXPECT_EQ(copy.NextLevelExp, 400);
    EXPECT_EQ(copy.SuccessCount, 9);
    EXPECT_EQ(copy.AdventurePoints, 3);
    EXPECT_EQ(copy.CollectionScore, 1200);
    EXPECT_EQ(copy.Rank, ERating::GOLD);
    EXPECT_EQ(copy.RankPoints, 1600);
    EXPECT_FLOAT_EQ(copy.EM, 1.5f);
    EXPECT_EQ(copy.UserCosmeticInfo.AvatarId, "avatar-1");
    EXPECT_EQ(copy.UserCosmeticInfo.InsigniaLevel, 2);
    EXPECT_TRUE(copy.CollectionStat.has_value());

    // The null pointer must not be dereferenced: name, tier and points stay at their defaults,
    // with the points absent rather than 0.
    const NewProfileInfoModel none(nullptr);
    EXPECT_TRUE(none.Username.empty());
    EXPECT_EQ(none.Rank, ERating::UNRANKED);
    EXPECT_FALSE(none.RankPoints.has_value());

    ProfileInfoModel wide;
    wide.IsProfileRestricted = true;
    wide.Username = "Rival";
    wide.CollectionPercentage = 40;
    wide.FoilPercentage = 5;
    wide.GeneralMissionPoints = 70;
    wide.RankedCount = 30;
    wide.RankedVictoryCount = 18;
    // Shared pointers compare by address, so the later equality of the lists means that the copy
    // refers to the same card object and not to an equal one.
    wide.PresetCards.push_back(std::make_shared<Core::Services::Cards::CardModel>());
    wide.MissionsAchieved = 4;
    wide.NormalPlayed = 11;
    wide.RankedPlayed = 30;
    wide.NormalVictories = 6;
    wide.RankedVictories = 18;
    wide.NormalRatio = 0.55;
    wide.RankedRatio = 0.6;
    wide.Em = 2.0f;

    const ProfileInfoModel wideCopy(&wide);
    EXPECT_FALSE(wideCopy.IsProfileRestricted);
    EXPECT_EQ(wideCopy.Username, "Rival");
    EXPECT_EQ(wideCopy.CollectionPercentage, 40);
    EXPECT_EQ(wideCopy.FoilPercentage, 5);
    EXPECT_EQ(wideCopy.GeneralMissionPoints, 70);
    EXPECT_EQ(wideCopy.RankedCount, 30);
    EXPECT_EQ(wideCopy.RankedVictoryCount, 18);
    EXPECT_EQ(wideCopy.PresetCards, wide.PresetCards);
    EXPECT_EQ(wideCopy.MissionsAchieved, 4);
    EXPECT_EQ(wideCopy.NormalPlayed, 11);
    EXPECT_EQ(wideCopy.RankedPlayed, 30);
    EXPECT_EQ(wideCopy.NormalVictories, 6);
    EXPECT_EQ(wideCopy.RankedVictories, 18);
    // Exact comparison of doubles works here because a copied value goes through no arithmetic.
    EXPECT_EQ(wideCopy.NormalRatio, 0.55);
    EXPECT_EQ(wideCopy.RankedRatio, 0.6);
    EXPECT_FLOAT_EQ(wideCopy.Em, 2.0f);
    EXPECT_TRUE(ProfileInfoModel(nullptr).PresetCards.empty());
}

}  // namespace
}  // namespace VMR::Tests
