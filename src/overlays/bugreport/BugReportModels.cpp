/*
 * Builds the content of a bug report and describes how it maps to JSON. The constructor takes over
 * the values, passing the two categories and the reproduction through SanitizeEnum, and JsonTable
 * pairs each listed member with its JSON name. A new member needs a place in both, or it is left
 * unset or out of the JSON.
 */
#include "overlays/bugreport/BugReportModels.h"

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Scenes::Transition::BugReport {

namespace Json = Utils::Json;

// The strings and the system information are taken by value and moved into the members, so a
// caller can give up its own copies with std::move. User details, language and duel type may be
// absent; the duel id, version and environment are plain strings and have to be passed, if only as
// empty ones.
BugReportContentModel::BugReportContentModel(std::optional<std::string> username, std::optional<std::string> userUuid,
                                             std::optional<std::string> userEmail, std::string title,
                                             std::string description, bool isConnected, std::string duelUuid,
                                             std::optional<DTO::TcgCommon::DuelType> duelType, std::string version,
                                             std::string env, std::optional<std::string> language,
                                             Systems::Device::SystemInformations system,
                                             BugReportMainCategory mainCategory,
                                             BugReportSecondaryCategory secondaryCategory,
                                             BugReportReproduction reproduction)
    : Username(std::move(username)), UserUuid(std::move(userUuid)), UserEmail(std::move(userEmail)),
      Title(std::move(title)), Description(std::move(description)), IsConnected(isConnected),
      DuelUuid(std::move(duelUuid)), DuelType(duelType), Version(std::move(version)), Env(std::move(env)),
      Language(std::move(language)), System(std::move(system)),
      MainCategory(Utils::StringUtils::SanitizeEnum(mainCategory, true)),
      SecondaryCategory(Utils::StringUtils::SanitizeEnum(secondaryCategory, true)),
      Reproduction(Utils::StringUtils::SanitizeEnum(reproduction, true)) {}

// JSON names are spelled out beside the members, so renaming a member in C++ does not change the
// JSON, while editing a string does. Matching is exact: username, for example, does not stand for
// Username.
const Json::RecordTable<BugReportContentModel>& BugReportContentModel::JsonTable() {
    // The duel type travels as its number, whatever the enumeration's own rule.
    static constexpr Json::Rules RULES{Json::NameCase::Declared, Json::EnumEncoding::Number, Json::EnumEncoding::Default,
                                       Json::NameMatch::Exact};
    // Built on the first call and reused by later ones, so the reference returned stays valid
    // until statics are destroyed at program end.
    static const Json::RecordTable<BugReportContentModel> table{RULES, {
        Json::Field<&BugReportContentModel::Username>("Username"),
        Json::Field<&BugReportContentModel::UserUuid>("UserUuid"),
        Json::Field<&BugReportContentModel::UserEmail>("UserEmail"),
        Json::Field<&BugReportContentModel::Title>("Title"),
        Json::Field<&BugReportContentModel::Description>("Description"),
        Json::Field<&BugReportContentModel::IsConnected>("IsConnected"),
        Json::Field<&BugReportContentModel::DuelUuid>("DuelUuid"),
        Json::Field<&BugReportContentModel::DuelType>("DuelType"),
        Json::Field<&BugReportContentModel::Version>("Version"),
        Json::Field<&BugReportContentModel::Env>("Env"),
        Json::Field<&BugReportContentModel::Language>("Language"),
        Json::Field<&BugReportContentModel::System>("System"),
        Json::Field<&BugReportContentModel::MainCategory>("MainCategory"),
        Json::Field<&BugReportContentModel::SecondaryCategory>("SecondaryCategory"),
        Json::Field<&BugReportContentModel::Reproduction>("Reproduction"),
    }};
    return table;
}

}  // namespace VMR::Core::Scenes::Transition::BugReport
