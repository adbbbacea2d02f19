#include <gtest/gtest.h>

#include "platform/text/FontLibrary.h"
#include "support/TestPaths.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Text is measured with the shipped fonts whatever read-only folder a test points at.
    VMR::Platform::FontLibrary::SetSharedRecord(VMR::Tests::SourceDir() + "/data/Fonts.json");
    return RUN_ALL_TESTS();
}
