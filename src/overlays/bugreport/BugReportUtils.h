/*
 * Gives the bug report form shared, read-only tables of its choices, and overloads that turn a
 * chosen enum value into a localization key.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "overlays/bugreport/BugReportModels.h"

namespace VMR::Core::Scenes::Transition::BugReport {

// The form's choices in dropdown order, and their text keys.
class BugReportUtils {
public:
    using Row = std::pair<BugReportMainCategory, std::vector<BugReportSecondaryCategory>>;

    static const std::vector<BugReportReproduction>& Reproductions();
    static const std::vector<Row>& Categories();

    static std::string GetLocalizationKey(BugReportReproduction reproduction);
    static std::string GetLocalizationKey(BugReportMainCategory main);
    // The pair is not checked against Categories(): a combination found in no row still yields a
    // key.
    static std::string GetLocalizationKey(BugReportMainCategory main, BugReportSecondaryCategory secondary);
};

}  // namespace VMR::Core::Scenes::Transition::BugReport
