/*
 * Holds the fixed choices a bug report offers and builds the localization key for each of them. A
 * main category's row lists the secondary categories that go with it. The keys join a fixed path
 * with the sanitized form of the enum value, so the texts must be stored under those same paths.
 */
#include "overlays/bugreport/BugReportUtils.h"

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Scenes::Transition::BugReport {

using Utils::StringUtils;

const std::vector<BugReportReproduction>& BugReportUtils::Reproductions() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<BugReportReproduction> list{BugReportReproduction::Always, BugReportReproduction::Sometimes,
                                                         BugReportReproduction::Rarely};
    return list;
}

const std::vector<BugReportUtils::Row>& BugReportUtils::Categories() {
    using M = BugReportMainCategory;
    using S = BugReportSecondaryCategory;
    // A secondary may stand in several rows, as Reward does under Mission, Inventory and Currency,
    // so it identifies a choice only together with its main category.
    static const std::vector<Row> rows{
        {M::Authentication, {S::Password, S::Sync, S::Eternal, S::Access, S::Others}},
        {M::Mission, {S::Reward, S::Bug, S::Others}},
        {M::Duel, {S::Game, S::End, S::Vip, S::Name, S::Others}},
        {M::Eternal, {S::Inventory, S::Transaction, S::Sync, S::Others}},
        {M::Visual, {S::Texture, S::Fps, S::Interface, S::Network, S::Others}},
        {M::Inventory, {S::Reward, S::Error, S::Others}},
        {M::Currency, {S::Reward, S::Transaction, S::Others}},
    };
    return rows;
}

std::string BugReportUtils::GetLocalizationKey(BugReportReproduction reproduction) {
    return "bug-report/reproduction/" + StringUtils::SanitizeEnum(reproduction, true);
}

std::string BugReportUtils::GetLocalizationKey(BugReportMainCategory main) {
    return "bug-report/main/" + StringUtils::SanitizeEnum(main, true);
}

std::string BugReportUtils::GetLocalizationKey(BugReportMainCategory main, BugReportSecondaryCategory secondary) {
    // Others closes every row and has one shared text, whatever the main category. Any other
    // secondary is keyed below its main, so Reward can read differently under Mission and under
    // Currency.
    if (secondary == BugReportSecondaryCategory::Others) return "bug-report/secondary/others";
    return "bug-report/secondary/" + StringUtils::SanitizeEnum(main, true) + "/" + StringUtils::SanitizeEnum(secondary, true);
}

}  // namespace VMR::Core::Scenes::Transition::BugReport
