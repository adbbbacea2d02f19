#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/text/FontLibrary.h"
#include "support/TestPaths.h"

namespace {

// Each test starts with the persistent folder in a scratch folder of this run, so a test that sets none
// (or clears it) never writes into the folder the binary runs from, the source tree included.
class ScratchDataFolder final : public ::testing::EmptyTestEventListener {
public:
    ScratchDataFolder()
        : _path(std::filesystem::temp_directory_path() / ("vmr-tests-data-" + std::to_string(::getpid()))) {}
    ~ScratchDataFolder() override {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    void OnTestStart(const ::testing::TestInfo&) override {
        VMR::Platform::Application::SetPersistentDataPath(_path.string());
    }

private:
    std::filesystem::path _path;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Text is measured with the shipped fonts whatever read-only folder a test points at.
    VMR::Platform::FontLibrary::SetSharedRecord(VMR::Tests::SourceDir() + "/data/Fonts.json");
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScratchDataFolder());
    return RUN_ALL_TESTS();
}
