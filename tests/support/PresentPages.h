#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace VMR::Tests {

// How many of these bytes' pages are in the process's memory now (the present bit of each page's entry).
inline size_t PresentPages(std::string_view bytes) {
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(bytes.data()) / page;
    const auto last = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size() + page - 1) / page;
    std::vector<uint64_t> entries(last - first);
    const int map = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    const auto size = static_cast<ssize_t>(entries.size() * sizeof(uint64_t));
    const bool read = map >= 0 && ::pread(map, entries.data(), static_cast<size_t>(size), static_cast<off_t>(first * sizeof(uint64_t))) == size;
    if (map >= 0) ::close(map);
    EXPECT_TRUE(read) << "the page map reads";
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](uint64_t entry) { return entry >> 63; }));
}

}  // namespace VMR::Tests
