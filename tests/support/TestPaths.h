#pragma once

#include <string>

namespace VMR::Tests {

// The checkout's root and the tests' fixture folder. Only TestPaths.cpp knows where the checkout is, so the
// other test sources compile the same in every clone and come from the shared compiler cache.
const std::string& SourceDir();
const std::string& FixturesDir();

} // namespace VMR::Tests
