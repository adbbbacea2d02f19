#pragma once

#include <string>
#include <string_view>

namespace VMR::Core::Systems::Reachables::Utils {

class ReachablesConsts {
public:
    static constexpr std::string_view ROOT_DIRECTORY_NAME = "reachables";
    static constexpr std::string_view LIBRARY_FILE_NAME = "reachables-library.json";
    static constexpr std::string_view MANIFEST_FILE_NAME = "reachables-manifest.json";
    static constexpr std::string_view SELECTION_FILE_NAME = "reachables-selection.json";
    static constexpr std::string_view SAMPLES_DIRECTORY_NAME = "samples";
    static constexpr std::string_view SUFFIX_OPAQUE = "opaque";
    static constexpr std::string_view SUFFIX_TRANSPARENT = "transparent";
    static constexpr int MAX_HTTP_RETRY = 3;
    static constexpr int MAX_FILE_RETRY = 3;
    static constexpr int DOWNLOAD_BULK_SIZE = 4;

    // The persistent data folder / environment name / "reachables". Read from the application on each
    // call, so a run (or a test) that moves its data folder never writes into the old one.
    static std::string ROOT_DIRECTORY();
    // "reachables-selection.json" in ROOT_DIRECTORY.
    static std::string LOCAL_SELECTION_FILEPATH();
};

}  // namespace VMR::Core::Systems::Reachables::Utils
