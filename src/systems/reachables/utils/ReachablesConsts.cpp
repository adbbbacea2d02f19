/*
 * Places the cache root under the persistent data folder in a folder named after the environment,
 * so environments with different names share neither manifests nor selection. Join builds both
 * paths, so they contain forward slashes only.
 */
#include "systems/reachables/utils/ReachablesConsts.h"

#include "platform/app/Application.h"
#include "systems/reachables/utils/ReachablesPaths.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Systems::Reachables::Utils {

std::string ReachablesConsts::ROOT_DIRECTORY() {
    return ReachablesPaths::Join({Platform::Application::PersistentDataPath(),
                                  std::string(Core::Utils::Env::EnvUtils::GetEnvName()),
                                  std::string(ROOT_DIRECTORY_NAME)});
}

std::string ReachablesConsts::LOCAL_SELECTION_FILEPATH() {
    return ReachablesPaths::Join({ROOT_DIRECTORY(), std::string(SELECTION_FILE_NAME)});
}

}  // namespace VMR::Core::Systems::Reachables::Utils
