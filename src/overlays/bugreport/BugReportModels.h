/*
 * Holds the data of a bug report: the player's three choices as enums, each with a table of JSON
 * names, and two models. BugReportSettingsModel carries the choices as enums from the form to
 * BugReportService, which adds account, duel and device data and builds a BugReportContentModel.
 * That second model stores the choices as text, so its constructor is where enums turn into
 * strings.
 */
#pragma once

#include <optional>
#include <string>

#include "contracts/common/CommonEnums.h"
#include "systems/device/SystemInformations.h"
#include "utils/json/EnumTable.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Transition::BugReport {

enum class BugReportMainCategory { Authentication = 0, Mission = 1, Duel = 2, Eternal = 3, Visual = 4, Inventory = 5, Currency = 6 };

// The parameter has no name because only its type matters: it picks this overload among the three
// in the namespace. The rows are written by hand, so a new enum value needs a row here as well.
constexpr auto JsonEnumTable(BugReportMainCategory) {
    using enum BugReportMainCategory;
    return Utils::Json::MakeEnumTable<BugReportMainCategory>({{Authentication, "Authentication"}, {Mission, "Mission"},
        {Duel, "Duel"}, {Eternal, "Eternal"}, {Visual, "Visual"}, {Inventory, "Inventory"}, {Currency, "Currency"}});
}

// One flat list serves every main category, and nothing here ties a value to its parent. Names
// shared with BugReportMainCategory need not share numbers: Inventory is 5 there and 11 here, so
// never cast between the two.
enum class BugReportSecondaryCategory {
    Others = 0, Password = 1, Sync = 2, Eternal = 3, Access = 4, Reward = 5, Bug = 6, Game = 7, End = 8, Vip = 9,
    Name = 10, Inventory = 11, Transaction = 12, Texture = 13, Fps = 14, Interface = 15, Network = 16, Error = 17,
};

constexpr auto JsonEnumTable(BugReportSecondaryCategory) {
    using enum BugReportSecondaryCategory;
    return Utils::Json::MakeEnumTable<BugReportSecondaryCategory>({{Others, "Others"}, {Password, "Password"},
        {Sync, "Sync"}, {Eternal, "Eternal"}, {Access, "Access"}, {Reward, "Reward"}, {Bug, "Bug"}, {Game, "Game"},
        {End, "End"}, {Vip, "Vip"}, {Name, "Name"}, {Inventory, "Inventory"}, {Transaction, "Transaction"},
        {Texture, "Texture"}, {Fps, "Fps"}, {Interface, "Interface"}, {Network, "Network"}, {Error, "Error"}});
}

enum class BugReportReproduction { Always = 0, Sometimes = 1, Rarely = 2 };

constexpr auto JsonEnumTable(BugReportReproduction) {
    using enum BugReportReproduction;
    return Utils::Json::MakeEnumTable<BugReportReproduction>({{Always, "Always"}, {Sometimes, "Sometimes"}, {Rarely, "Rarely"}});
}

// What the form hands over.
struct BugReportSettingsModel {
    BugReportSettingsModel(BugReportMainCategory mainCategory, BugReportSecondaryCategory secondaryCategory,
                           BugReportReproduction reproduction, std::string title, std::string description,
                           bool isScreenshotIncluded)
        : MainCategory(mainCategory), SecondaryCategory(secondaryCategory), Reproduction(reproduction),
          Title(std::move(title)), Description(std::move(description)), IsScreenshotIncluded(isScreenshotIncluded) {}

    BugReportMainCategory MainCategory;
    BugReportSecondaryCategory SecondaryCategory;
    BugReportReproduction Reproduction;
    std::string Title;
    std::string Description;
    // The player's wish only. SendAsync also requires that a screenshot was captured.
    bool IsScreenshotIncluded;

    bool operator==(const BugReportSettingsModel&) const = default;
};

// The report's "details.json": field names are its keys, in this order; absent values are left out.
struct BugReportContentModel {
    BugReportContentModel() = default;
    // Takes the three choices as enums although the fields below are strings, so callers never
    // handle the JSON names themselves.
    BugReportContentModel(std::optional<std::string> username, std::optional<std::string> userUuid,
                          std::optional<std::string> userEmail, std::string title, std::string description,
                          bool isConnected, std::string duelUuid, std::optional<DTO::TcgCommon::DuelType> duelType,
                          std::string version, std::string env, std::optional<std::string> language,
                          Systems::Device::SystemInformations system, BugReportMainCategory mainCategory,
                          BugReportSecondaryCategory secondaryCategory, BugReportReproduction reproduction);

    // The three identity fields may be filled while IsConnected is false, because the service
    // falls back on values saved on the device.
    std::optional<std::string> Username;
    std::optional<std::string> UserUuid;
    std::optional<std::string> UserEmail;
    std::string Title;
    std::string Description;
    bool IsConnected = false;
    // A plain string, so without a duel it is empty text, whereas DuelType is then nullopt.
    std::string DuelUuid;
    std::optional<DTO::TcgCommon::DuelType> DuelType;
    std::string Version;
    std::string Env;
    std::optional<std::string> Language;
    Systems::Device::SystemInformations System;
    std::string MainCategory;
    std::string SecondaryCategory;
    std::string Reproduction;

    static const Utils::Json::RecordTable<BugReportContentModel>& JsonTable();
};

}  // namespace VMR::Core::Scenes::Transition::BugReport
