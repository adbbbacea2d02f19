#pragma once

#include <string>

namespace VMR::Platform {

// The engine's console file: once opened, every platform console line is also appended to
// <folder>/"Player.log"; the previous run's file is kept as "Player-prev.log".
class PlayerLog {
public:
    // False when the file cannot be opened (the console goes on without it).
    static bool Open(const std::string& folder);
    static void Close();
    // The open file's path, or empty.
    static std::string Path();
};

}  // namespace VMR::Platform
