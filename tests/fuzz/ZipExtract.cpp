// Zip extraction of any bytes: an archive is extracted, or refused with one console line, and nothing
// is ever written outside the destination folder, nor any link inside it.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "utils/ZipUtils.h"

namespace {

namespace fs = std::filesystem;
using VMR::Core::Utils::ZipUtils;

struct Place {
    fs::path Root;     // holds only the archive and the destination
    fs::path Archive;
    fs::path Destination;
};

Place& Here() {
    static Place place = [] {
        Place made;
        made.Root = VMR::Fuzz::ScratchFolder("zip");
        made.Archive = made.Root / "archive.zip";
        made.Destination = made.Root / "out";
        return made;
    }();
    return place;
}

std::string Listing(const fs::path& root) {
    std::string text;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        text += it->path().string() + "\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    (void)Here();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& here = Here();
    std::error_code error;
    fs::remove_all(here.Destination, error);
    VMR::Fuzz::WriteWhole(here.Archive, data, size);
    // A first extraction, then a second over it: without overwrite it must fail on any file it would
    // replace, with overwrite it replaces.
    VMR::Fuzz::ResetLogged();
    const bool first = ZipUtils::TryDecompress(here.Archive.string(), here.Destination.string(), false, false);
    FUZZ_CHECK(first || VMR::Fuzz::Logged().Total() == 1, "a refusal writes exactly one line");
    if (first) (void)ZipUtils::TryDecompress(here.Archive.string(), here.Destination.string(), true, false);

    for (const auto& entry : fs::directory_iterator(here.Root, error))
        FUZZ_CHECK(entry.path() == here.Archive || entry.path() == here.Destination, Listing(here.Root));
    for (auto it = fs::recursive_directory_iterator(here.Destination, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        FUZZ_CHECK(!it->is_symlink(), Listing(here.Root));
        FUZZ_CHECK(it->is_directory() || it->is_regular_file(), Listing(here.Root));
    }
    fs::remove_all(here.Destination, error);
    return 0;
}
