/*
 * Hands out, as paths, three locations named by macros that must be defined when this is compiled.
 */
#include "standin/OwnedCollection.h"
#include "standin/Standin.h"

namespace VMR::Standin {

std::filesystem::path FixturesDir() { return VMR_STANDIN_FIXTURES; }

std::filesystem::path ContentDir() { return VMR_STANDIN_CONTENT; }

std::filesystem::path OwnedCollectionFile() { return VMR_STANDIN_COLLECTION; }

} // namespace VMR::Standin
