#include "support/TempDirectory.h"

#include <stdlib.h>

#include <chrono>
#include <stdexcept>
#include <system_error>

#include "platform/io/FileWorker.h"

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vmr-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    _path = pattern;
}

TempDirectory::~TempDirectory() {
    // A save given before the owner went may still be queued: landing after the removal, it would make the
    // folder again.
    VMR::Platform::FileWorker::WaitForIdle(std::chrono::seconds(10));
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}
