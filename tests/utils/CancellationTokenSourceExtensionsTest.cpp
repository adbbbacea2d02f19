/*
 * Checks the two helpers for an owned cancellation source: CancelAndDispose ends a source in
 * whatever state it is, and Renew does the same to the old source before handing out a new one.
 * The caller stores the result of Renew back into its own field.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/task/CancellationToken.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

using namespace VMR::Platform;
using VMR::Core::Utils::Extensions::CancellationTokenSourceExtensions;

TEST(CancellationTokenSourceExtensions, CancelAndDisposeAbsorbsEveryStateOfTheSource) {
    std::unique_ptr<CancellationTokenSource> absent;
    EXPECT_NO_THROW(CancellationTokenSourceExtensions::CancelAndDispose(absent));

    auto live = std::make_unique<CancellationTokenSource>();
    auto token = live->Token();
    CancellationTokenSourceExtensions::CancelAndDispose(live);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(live->IsDisposed());

    // Disposed before: cancelling it would throw.
    EXPECT_NO_THROW(CancellationTokenSourceExtensions::CancelAndDispose(live));

    auto failingCallback = std::make_unique<CancellationTokenSource>();
    // Cancelling runs this callback, which throws. The exception must not escape, and it must not
    // keep the source from being disposed.
    auto registration = failingCallback->Token().Register([] { throw std::runtime_error("callback failed"); });
    EXPECT_NO_THROW(CancellationTokenSourceExtensions::CancelAndDispose(failingCallback));
    EXPECT_TRUE(failingCallback->IsDisposed());
}

TEST(CancellationTokenSourceExtensions, RenewEndsThePreviousRunAndHandsOutAFreshSource) {
    std::unique_ptr<CancellationTokenSource> field;
    // Starting from an empty field is allowed, so callers need no special case for the first run.
    field = CancellationTokenSourceExtensions::Renew(field);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->IsCancellationRequested());

    // Taken before the field is overwritten, as the old source cannot be reached through it
    // afterwards.
    auto firstRun = field->Token();
    field = CancellationTokenSourceExtensions::Renew(field);
    EXPECT_TRUE(firstRun.IsCancellationRequested());
    EXPECT_FALSE(field->Token().IsCancellationRequested());
}
