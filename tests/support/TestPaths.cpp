/*
 * Holds the two folder macros as strings, each built on its first call.
 */
#include "support/TestPaths.h"

namespace VMR::Tests {

const std::string& SourceDir()
{
    static const std::string dir = VMR_SOURCE_DIR;
    return dir;
}

const std::string& FixturesDir()
{
    static const std::string dir = VMR_TEST_FIXTURES;
    return dir;
}

} // namespace VMR::Tests
