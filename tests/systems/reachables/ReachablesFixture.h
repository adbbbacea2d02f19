/*
 * Gives each test a temporary data folder, a loop it can step, the captured log lines and small
 * file helpers. The constructor points the application's persistent data path at the folder and
 * the destructor resets it, so Root and the code under test work inside it for the life of the
 * fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "support/TempDirectory.h"
#include "systems/reachables/utils/ReachablesConsts.h"
#include "platform/io/FileBytes.h"

namespace VMR::Tests {

// A persistent data folder of its own, the cache root under it, and the log lines of the case.
class ReachablesFixture : public ::testing::Test {
protected:
    // A base constructor runs before the members of derived fixtures are initialised, so managers
    // held there already find the temporary path.
    ReachablesFixture() {
        _loop.Loop().SetIoWait(std::chrono::microseconds(500));
        Platform::Application::SetPersistentDataPath(_temp.Path().string());
    }
    // The body runs before the members are destroyed, so the path is reset while the folder's
    // owner still exists.
    ~ReachablesFixture() override { Platform::Application::SetPersistentDataPath({}); }

    Platform::TestLoop& Loop() { return _loop; }
    const std::filesystem::path& DataFolder() const { return _temp.Path(); }
    static std::filesystem::path Root() {
        return std::filesystem::path(Core::Systems::Reachables::Utils::ReachablesConsts::ROOT_DIRECTORY());
    }

    template <class T>
    bool Finish(const Platform::Task<T>& task, int maxFrames = 20000) {
        // The frame limit keeps a task that does not complete from hanging the run. Callers check
        // the returned value before they read the result.
        return _loop.RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }

    bool Logged(std::string_view part) const {
        for (const auto& [level, line] : _log.Lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Counts lines, not occurrences: a line containing the text twice adds one.
    size_t CountLogged(std::string_view part) const {
        size_t count = 0;
        for (const auto& [level, line] : _log.Lines)
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }
    const LogCapture& Logs() const { return _log; }

    static std::string Read(const std::filesystem::path& file) {
        return ::VMR::Platform::ReadFileText(file);
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        // Creates missing parents, so cases can write deep paths directly. The stream closes on
        // return, which makes the content visible to the code called next.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Every file and folder under `folder`, relative, folders ending in "/".
    static std::set<std::string> Tree(const std::filesystem::path& folder) {
        std::set<std::string> paths;
        std::error_code error;
        // A missing folder gives an empty set, the same as an empty folder.
        if (!std::filesystem::exists(folder, error)) return paths;
        // By default the iterator does not descend into linked folders, so what lies behind a link
        // is not listed as content.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            auto relative = std::filesystem::relative(entry.path(), folder).generic_string();
            if (entry.is_directory()) relative += "/";
            paths.insert(relative);
        }
        return paths;
    }

private:
    // Declared first and so destroyed last, after the loop and the log capture.
    TempDirectory _temp;
    Platform::TestLoop _loop;
    LogCapture _log;
};

}  // namespace VMR::Tests
