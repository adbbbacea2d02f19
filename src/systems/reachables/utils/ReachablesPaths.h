#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace VMR::Core::Systems::Reachables::Utils {

// Joining of cache paths and addresses, and the checks that keep names given by the media server inside
// the cache. Plain functions, so that the readers and the checks can be driven without a frame loop.
class ReachablesPaths {
public:
    static constexpr std::string_view LOG = "ReachablesPaths";

    // The parts joined with "/", every backslash turned into "/"; a part's trailing "/" is not doubled.
    static std::string Join(std::initializer_list<std::string_view> parts);

    // A name from the server that becomes part of a path: every "/"-separated segment non-empty, not "."
    // or "..", without "\", ":", NUL or another control character.
    static bool IsSafeName(std::string_view name);
    // Whether `path`, once "." and ".." are resolved lexically, lies strictly inside `root`.
    static bool IsInside(std::string_view root, std::string_view path);
};

}  // namespace VMR::Core::Systems::Reachables::Utils
