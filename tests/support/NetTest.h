/*
 * A googletest fixture that owns one frame loop for each test and steps it until a task or a
 * condition is done or the frame limit runs out.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "platform/io/FileBytes.h"

namespace VMR::Tests {

// A frame loop whose I/O poll waits briefly, so loopback exchanges progress while a test steps frames.
class NetTest : public ::testing::Test {
protected:
    NetTest() { _loop.Loop().SetIoWait(std::chrono::microseconds(500)); }

    Platform::TestLoop& Loop() { return _loop; }

    template <class T>
    bool Finish(const Platform::Task<T>& task, int maxFrames = 20000) {
        // Only completion is tested here; the result stays in the task for the test to read.
        return _loop.RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }
    bool Until(const std::function<bool()>& predicate, int maxFrames = 20000) {
        return _loop.RunUntil(predicate, maxFrames);
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        return ::VMR::Platform::ReadFileText(path);
    }
    // The same size and seed give the same bytes on each run, so a failure can be repeated.
    static std::string RandomBytes(size_t size, unsigned seed = 7) {
        std::mt19937 generator(seed);
        std::string bytes(size, '\0');
        // The low 8 bits are kept, so zero bytes and line ends can occur in the string.
        for (auto& c : bytes) c = static_cast<char>(generator() & 0xFF);
        return bytes;
    }

private:
    Platform::TestLoop _loop;
};

}  // namespace VMR::Tests
