/*
 * Polls the server about one burn request until it is completed, the caller cancels or the allowed
 * polls run out. LoadLimits reads the pace from a shipped JSON file and clamps it; the caller
 * passes the result to WaitAsync, which keeps no state between calls and reports the three endings
 * as an Outcome.
 */
#include "wallet/BurnRequestWait.h"

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/task/Awaiters.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"
#include "wallet/BlockchainNetService.h"

namespace VMR::Core::Services::Blockchain {

namespace BurnRequestWaitParts {

struct LimitsRecord {
    double PollSeconds = 2.0;
    int MaxPolls = 150;

    // The function-local static is built on the first call and shared by later ones.
    static const Utils::Json::RecordTable<LimitsRecord>& JsonTable() {
        static const Utils::Json::RecordTable<LimitsRecord> table{Utils::Json::Rules::Media, {
            Utils::Json::Field<&LimitsRecord::PollSeconds>("PollSeconds"),
            Utils::Json::Field<&LimitsRecord::MaxPolls>("MaxPolls"),
        }};
        return table;
    }
};

}  // namespace BurnRequestWaitParts

BurnRequestWait::Limits BurnRequestWait::LoadLimits() {
    const auto record = Utils::RecordFile::Read<BurnRequestWaitParts::LimitsRecord>(
        Platform::Application::ReadOnlyDataPath() + "/" + std::string(FILE), LOG);
    // The clamps apply only to values from the file: 0 seconds becomes 0.1, and 0 polls becomes 1,
    // so that at least one question is asked.
    if (!record) return {};
    // A zero interval would ask the server every frame.
    return {std::max(0.1, record->PollSeconds), std::max(1, record->MaxPolls)};
}

// The net service is held by reference across the awaits, so it must outlive the task.
Platform::Task<BurnRequestWait::Outcome> BurnRequestWait::WaitAsync(BlockchainNetService& net, std::string burnRequestUuid, Limits limits,
                                                                    Platform::CancellationToken token) {
    // The delay comes before each question: with the defaults the first goes out after 2 seconds,
    // and giving up takes 150 * 2 = 300 seconds plus the time of the answers.
    for (int poll = 0; poll < limits.MaxPolls; ++poll) {
        // A cancelled wait is an outcome for the caller, not an exception.
        bool cancelled = false;
        try {
            co_await Platform::Delay(limits.PollSeconds, token);
        } catch (const Platform::OperationCanceledException&) {
            cancelled = true;
        }
        if (cancelled || token.IsCancellationRequested()) co_return Outcome::Cancelled;
        auto answer = co_await net.BlockchainPendingBurnFindOneAsync(burnRequestUuid, token);
        // Checked again because the token may be cancelled during the request; cancellation then
        // wins even over a COMPLETED answer.
        if (token.IsCancellationRequested()) co_return Outcome::Cancelled;
        if (answer.IsSuccess() && answer.Data() && answer.Data()->Status == DTO::TcgCommon::BcBurnRequestStatus::COMPLETED)
            co_return Outcome::Completed;
    }
    Utils::Logging::Log::Error("the burn request " + burnRequestUuid + " was not completed after " + std::to_string(limits.MaxPolls) +
                                   " polls; the wait ends",
                               LOG);
    co_return Outcome::GaveUp;
}

}  // namespace VMR::Core::Services::Blockchain
