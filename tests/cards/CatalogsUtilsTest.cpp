/*
 * Checks how CatalogsUtils joins a card's values into a catalogue id and splits one back. An id
 * has six parts joined by dashes: IAN, foil, faction, element, rank and grade. Building fills
 * absent values with defaults, while the single-part getters report unreadable ones as absent,
 * false or 0. The last test ties both directions together by parsing what was built.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cards/CardModel.h"
#include "cards/CatalogsUtils.h"

namespace {

using namespace VMR::Core::Services::Catalogs;
using VMR::Core::Services::Cards::CardModel;
using namespace VMR::DTO::TcgCommon;

TEST(CatalogsUtilsTest, BuildsIds) {
    EXPECT_EQ(CatalogsUtils::GetCatalogId("1020110001001", true, CardFaction::KORVELL, CardElement::FIRE, 3, CardGrade::S),
              "1020110001001-1-KORVELL-FIRE-3-S");
    // With nothing given, the faction is written as SOLVANE, the element as AIR and the grade as
    // 0, so the id still has six parts.
    EXPECT_EQ(CatalogsUtils::GetCatalogId("4010220003002", false, std::nullopt, std::nullopt, 0, std::nullopt),
              "4010220003002-0-SOLVANE-AIR-0-0");
    // The overload taking strings pastes them in unchanged: an empty faction leaves two dashes in
    // a row, and an empty grade leaves one at the end.
    EXPECT_EQ(CatalogsUtils::GetCatalogId("x", false, "", "WATER", 2, ""), "x-0--WATER-2-");
    // A null model gives an empty string, which the parser does not accept as an id.
    EXPECT_EQ(CatalogsUtils::GetCatalogId(static_cast<const CardModel*>(nullptr)), "");

    CardModel card;
    card.IAN = "1020110001001";
    card.IsFoil = true;
    card.Faction = CardFaction::VARROW;
    card.Element = CardElement::LIGHT;
    card.Rank = 12;
    card.Grade = CardGrade::B;
    EXPECT_EQ(CatalogsUtils::GetCatalogId(&card), "1020110001001-1-VARROW-LIGHT-12-B");
}

// At least six parts are needed before a single one is read: the five-part row has a readable foil
// flag and faction, yet each getter answers as if there were nothing.
TEST(CatalogsUtilsTest, ParsesIds) {
    using Infos = Models::CatalogIdInfosModel;
    struct Case {
        std::string Id;
        // An absent value marks text that is no id at all, whereas an empty string is the IAN of
        // an id whose first part is empty.
        std::optional<std::string> Ian;
        bool Foil;
        std::optional<CardFaction> Faction;
        std::optional<CardElement> Element;
        // Rank has no absent state, so 0 stands both for a real rank 0 and for text that cannot be
        // read, such as x or 99999999999, which does not fit an int.
        int Rank;
        std::optional<CardGrade> Grade;
    };
    // Parts are taken by position. 10201-10001001-1-KORVELL-FIRE-3-S splits so that 10001001 is
    // the foil flag (not 1, so false), 1 the faction (a number, read as KORVELL), KORVELL the
    // element (unknown), FIRE the rank (0) and 3 the grade (absent). With --3-S the rank is the
    // empty text between the dashes, and 3 again lands on the grade.
    const std::string ian = "1020110001001";
    const Case cases[] = {
        {ian + "-1-KORVELL-FIRE-3-S", ian, true, CardFaction::KORVELL, CardElement::FIRE, 3, CardGrade::S},
        {ian + "-0-SOLVANE-AIR-0-0", ian, false, CardFaction::SOLVANE, CardElement::AIR, 0, std::nullopt},
        // not ids: empty, a bare IAN, five parts
        {"", std::nullopt, false, std::nullopt, std::nullopt, 0, std::nullopt},
        {ian, std::nullopt, false, std::nullopt, std::nullopt, 0, std::nullopt},
        {ian + "-1-KORVELL-FIRE-3", std::nullopt, false, std::nullopt, std::nullopt, 0, std::nullopt},
        // an empty first part still makes an id; a seventh part is ignored
        {"-1-KORVELL-FIRE-3-S", "", true, CardFaction::KORVELL, CardElement::FIRE, 3, CardGrade::S},
        {ian + "-1-KORVELL-FIRE-3-S-extra", ian, true, CardFaction::KORVELL, CardElement::FIRE, 3, CardGrade::S},
        // foil only for exactly "1"
        {ian + "-true-KORVELL-FIRE-3-S", ian, false, CardFaction::KORVELL, CardElement::FIRE, 3, CardGrade::S},
        {ian + "-01-KORVELL-FIRE-3-S", ian, false, CardFaction::KORVELL, CardElement::FIRE, 3, CardGrade::S},
        {ian + "-2-KORVELL-FIRE-3-S", ian, false, CardFaction::KORVELL, CardElement::FIRE, 3, CardGrade::S},
        // grades
        {ian + "-0-KORVELL-FIRE-3-s", ian, false, CardFaction::KORVELL, CardElement::FIRE, 3, CardGrade::S},
        {ian + "-0-KORVELL-FIRE-3-SS", ian, false, CardFaction::KORVELL, CardElement::FIRE, 3, std::nullopt},
        {ian + "-0-KORVELL-FIRE-3-", ian, false, CardFaction::KORVELL, CardElement::FIRE, 3, std::nullopt},
        // ranks
        {ian + "-0-KORVELL-FIRE-x-A", ian, false, CardFaction::KORVELL, CardElement::FIRE, 0, CardGrade::A},
        {ian + "-0-KORVELL-FIRE- 7-A", ian, false, CardFaction::KORVELL, CardElement::FIRE, 7, CardGrade::A},
        {ian + "-0-KORVELL-FIRE-+7 -A", ian, false, CardFaction::KORVELL, CardElement::FIRE, 7, CardGrade::A},
        {ian + "-0-KORVELL-FIRE-99999999999-A", ian, false, CardFaction::KORVELL, CardElement::FIRE, 0, CardGrade::A},
        // factions: letter case, unknown names, numbers
        {ian + "-0-korvell-FIRE-3-S", ian, false, CardFaction::KORVELL, CardElement::FIRE, 3, CardGrade::S},
        {ian + "-0-ASHEN-FIRE-3-S", ian, false, std::nullopt, CardElement::FIRE, 3, CardGrade::S},
        {ian + "-0-1-FIRE-3-S", ian, false, CardFaction::KORVELL, CardElement::FIRE, 3, CardGrade::S},
        {ian + "-0-9-smoke-3-S", ian, false, std::nullopt, std::nullopt, 3, CardGrade::S},
        // an IAN with a dash, or a negative rank, shifts every later part
        {"10201-10001001-1-KORVELL-FIRE-3-S", "10201", false, CardFaction::KORVELL, std::nullopt, 0, std::nullopt},
        {ian + "-0-KORVELL-FIRE--3-S", ian, false, CardFaction::KORVELL, CardElement::FIRE, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(CatalogsUtils::GetIanFromCatalogId(c.Id), c.Ian);
        EXPECT_EQ(CatalogsUtils::GetFoilFromCatalogId(c.Id), c.Foil);
        EXPECT_EQ(CatalogsUtils::GetFactionFromCatalogId(c.Id), c.Faction);
        EXPECT_EQ(CatalogsUtils::GetElementFromCatalogId(c.Id), c.Element);
        EXPECT_EQ(CatalogsUtils::GetRankFromCatalogId(c.Id), c.Rank);
        EXPECT_EQ(CatalogsUtils::GetGradeFromCatalogId(c.Id), c.Grade);
        // The whole record is compared with the same expectations, so it cannot drift from the
        // single getters. For the ASHEN row the getter gives no faction, while the record says
        // SOLVANE.
        const auto infos = CatalogsUtils::GetInfosFromCatalogId(c.Id);
        if (!c.Ian) {
            EXPECT_FALSE(infos.has_value());
            continue;
        }
        // The record has no absent faction or element: unreadable parts take the defaults.
        EXPECT_EQ(infos, Infos(*c.Ian, c.Foil, c.Faction.value_or(CardFaction::SOLVANE),
                               c.Element.value_or(CardElement::AIR), c.Rank, c.Grade));
    }
}

TEST(CatalogsUtilsTest, BuildingThenParsingGivesTheValuesBack) {
    // Runs 27 combinations, with foil, rank and IAN fixed. The absent grade is the telling one: it
    // is written as 0, as in 3010110004002-1-SOLVANE-AIR-7-0, and must come back absent. Absent
    // factions and elements are not tried, since they would come back as their defaults.
    for (const auto faction : {CardFaction::SOLVANE, CardFaction::KORVELL, CardFaction::VARROW})
        for (const auto element : {CardElement::AIR, CardElement::DARK, CardElement::WATER})
            for (const auto grade : {std::optional<CardGrade>{}, std::optional(CardGrade::C), std::optional(CardGrade::S)}) {
                const auto id = CatalogsUtils::GetCatalogId("3010110004002", true, faction, element, 7, grade);
                EXPECT_EQ(CatalogsUtils::GetInfosFromCatalogId(id),
                          Models::CatalogIdInfosModel("3010110004002", true, faction, element, 7, grade))
                    << id;
            }
}

}  // namespace
