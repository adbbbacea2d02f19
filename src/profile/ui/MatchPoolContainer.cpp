/*
 * Turns one duel model into texts, sprites and gauge values and hands them to the row's widget.
 * ApplyModel does the painting: it builds localization keys from enum names with KeyName, looks
 * them up through Text, and pushes the results to MatchWidget one setter at a time. Rows are
 * reused for other duels, so each setter has to be called on every pass, also when the duel has no
 * value for it. The localization service is optional, and its absence shows up as empty texts.
 */
#include "profile/ui/MatchPoolContainer.h"

#include <chrono>
#include <cstdio>

#include "contracts/helpers/StringUtils.h"
#include "profile/logic/MatchGauges.h"
#include "shell/localization/LocalizationService.h"
#include "utils/RichTextEscape.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

using Logic::MatchGauges;

namespace MatchRowTexts {

// A side without rank points shows "-", so that it can be told apart from a real 0.
std::string Points(const std::optional<int>& points) { return points ? std::to_string(*points) : std::string("-"); }

// The remainder keeps the output at two digits: 7 gives "07" and 123 gives "23".
std::string TwoDigits(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof(text), "%02u", value % 100);
    return text;
}

}  // namespace MatchRowTexts

void MatchPoolContainer::Construct(Platform::DiContainer& container) {
    Base::Construct(container);
    _localization = container.TryResolve<Services::Localization::LocalizationService>();
}

std::string MatchPoolContainer::KeyName(std::string_view name) { return Utils::StringUtils::SanitizeEnum(name); }

// Gives an empty string when no service was resolved; the date code below relies on this to choose
// its fallback.
std::string MatchPoolContainer::Text(const std::string& key) const { return _localization ? _localization->Get(key) : std::string(); }

void MatchPoolContainer::ApplyModel(MatchPoolEntry& entry, const MatchModelPtr& previousModel, const MatchModelPtr& model) {
    (void)previousModel;
    auto* widget = entry.Widget.Get();
    // Without a model or a widget the row is left exactly as it was, including its container's
    // visibility.
    if (!model || !widget) return;
    const Logic::MatchModel& match = *model;
    widget->ShowContainer();
    const auto rankName = [this](Services::Rank::RankName name) {
        return Text("dashboard/leaderboard/" + KeyName(Utils::Json::EnumToName(name)));
    };
    widget->SetSide(true, MatchRowTexts::Points(match.PlayerRankPoint), rankName(match.PlayerRankName),
                    Utils::RichTextEscape::Escape(match.PlayerUsername), std::to_string(match.PlayerLevel), match.PlayerRankIcon,
                    match.PlayerAvatarSprite, match.PlayerFrameSprite);
    widget->SetSide(false, MatchRowTexts::Points(match.OpponentRankPoint), rankName(match.OpponentRankName),
                    Utils::RichTextEscape::Escape(match.OpponentUsername), std::to_string(match.OpponentLevel), match.OpponentRankIcon,
                    match.OpponentAvatarSprite, match.OpponentFrameSprite);
    widget->EnableRankContainers(match.DuelType == DTO::TcgCommon::DuelType::RANKED);
    widget->EnableStartedFirst(match.PlayerIsFirst);
    widget->SetDuelType(Text("profile/match-history/type/" + KeyName(Utils::Json::EnumToName(match.DuelType))));
    // The key joins the way of winning and the result, so one victory type can read differently
    // for a win and a defeat. For HIGHEST_HEALTH the text is still written but its container is
    // hidden.
    widget->SetWinType(Text("play/victory-type/" + KeyName(Utils::Json::EnumToName(match.WinType)) + "/" +
                            KeyName(Utils::Json::EnumToName(match.Result))),
                       match.WinType != DTO::TcgCommon::DuelWinType::HIGHEST_HEALTH);
    widget->SetTitle(match.Result);
    // A pooled row still shows its last duel: what this one lacks is cleared, not left.
    if (const auto gauges = MatchGauges::Of(match)) {
        widget->SetPoints(std::to_string(gauges->PlayerPoints), std::to_string(gauges->OpponentPoints));
        widget->SetFills(gauges->PlayerFill, gauges->OpponentFill);
    } else {
        widget->SetPoints(std::string(), std::string());
        widget->SetFills(0.0f, 0.0f);
    }
    // A missing list becomes an empty one, which makes SetBlasts clear every slot.
    widget->SetBlasts(true, match.PlayerSASprite.value_or(std::vector<MatchWidget::SpritePtr>{}));
    widget->SetBlasts(false, match.OpponentSASprite.value_or(std::vector<MatchWidget::SpritePtr>{}));
    // The date as received, without a time-zone change.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(match.CreatedAt)};
    // The emptiness test also guards the pointer: with no service Text returns "", so the branch
    // that uses _localization is not reached. The fallback is day/month/year: 5 March 2024 gives
    // "05/03/2024".
    widget->SetDate(Text("common/time/date") .empty()
                        ? MatchRowTexts::TwoDigits(static_cast<unsigned>(day.day())) + "/" +
                              MatchRowTexts::TwoDigits(static_cast<unsigned>(day.month())) + "/" + std::to_string(static_cast<int>(day.year()))
                        : _localization->Get("common/time/date", {MatchRowTexts::TwoDigits(static_cast<unsigned>(day.day())),
                                                                  MatchRowTexts::TwoDigits(static_cast<unsigned>(day.month())),
                                                                  std::to_string(static_cast<int>(day.year()))}));
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
