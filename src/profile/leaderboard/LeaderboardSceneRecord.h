/*
 * Maps the leaderboard's settings file to C++ structs: JsonTable ties JSON keys to members, with
 * the gradient table describing the entries of the outer list. The scene reads the record when it
 * is built, turns the number lists into colours and keeps its own defaults for what is empty or
 * too short.
 */
#pragma once

#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Leaderboard {

// What the editor set on the leaderboard's views ("data/LeaderboardSceneNewDA.json"): the tier names'
// four-corner gradients by rating, the list rows' colours and the notice's page texts.
struct LeaderboardSceneRecord {
    static constexpr const char* FILE = "LeaderboardSceneNewDA.json";

    struct TitleGradient {
        DTO::TcgCommon::ERating Rank = DTO::TcgCommon::ERating::UNRANKED;
        // Each corner holds red, green, blue and optionally alpha; the scene replaces a list of
        // fewer than three with its text colour.
        std::vector<float> TopLeft;
        std::vector<float> TopRight;
        std::vector<float> BottomLeft;
        std::vector<float> BottomRight;

        static const Utils::Json::RecordTable<TitleGradient>& JsonTable() {
            static const Utils::Json::RecordTable<TitleGradient> table{Utils::Json::Rules::Media, {
                Utils::Json::Field<&TitleGradient::Rank>("Rank").Required(),
                Utils::Json::Field<&TitleGradient::TopLeft>("TopLeft").Required(),
                Utils::Json::Field<&TitleGradient::TopRight>("TopRight").Required(),
                Utils::Json::Field<&TitleGradient::BottomLeft>("BottomLeft").Required(),
                Utils::Json::Field<&TitleGradient::BottomRight>("BottomRight").Required(),
            }};
            return table;
        }
    };

    // A list, so a rank can occur twice; the scene then keeps the later entry.
    std::vector<TitleGradient> RankTitleColorGradients;
    std::vector<float> EvenRowColor;
    std::vector<float> OddRowColor;
    std::vector<float> HighlightColor;
    std::vector<std::string> NoticePages;

    // The table is a function-local static, built on the first call and shared by later ones. A
    // new member needs a line here too to be read from the file.
    static const Utils::Json::RecordTable<LeaderboardSceneRecord>& JsonTable() {
        static const Utils::Json::RecordTable<LeaderboardSceneRecord> table{Utils::Json::Rules::Media, {
            Utils::Json::Field<&LeaderboardSceneRecord::RankTitleColorGradients>("RankTitleColorGradients").Required(),
            Utils::Json::Field<&LeaderboardSceneRecord::EvenRowColor>("EvenRowColor").Required(),
            Utils::Json::Field<&LeaderboardSceneRecord::OddRowColor>("OddRowColor").Required(),
            Utils::Json::Field<&LeaderboardSceneRecord::HighlightColor>("HighlightColor").Required(),
            Utils::Json::Field<&LeaderboardSceneRecord::NoticePages>("NoticePages").Required(),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard
