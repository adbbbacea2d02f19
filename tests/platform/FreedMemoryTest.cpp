#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/FreedMemory.h"
#include "support/PresentPages.h"

namespace VMR::Platform {
namespace {

// The test program is position independent like the client, so the loader relocated it from its table.
// The table's whole pages leave memory and read back as they were.
TEST(FreedMemory, TheRelocationTableLetsGoOfItsWholePagesAndStillReadsTheSame) {
    const std::string_view table = FreedMemory::Relocations();
    ASSERT_GT(table.size(), 2u * 4096u) << "the program's relocation table is found";
    // Whole entries of 24 bytes.
    ASSERT_EQ(table.size() % 24, 0u);
    const std::string copy(table);
    ASSERT_GT(Tests::PresentPages(table), 0u);

    FreedMemory::LetGoOfRelocations();
    // The first and last pages are shared with the sections beside the table, and stay.
    EXPECT_LE(Tests::PresentPages(table), 2u);
    EXPECT_EQ(table, copy);
}

}  // namespace
}  // namespace VMR::Platform
