/*
 * Derives a scene's name from its asset path by cutting text, and maps the path to JSON under the
 * key scenePath.
 */
#include "shell/navigation/SceneReference.h"

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Services::Navigation {

std::string SceneReference::GetNameFromPath() const {
    if (Utils::StringUtils::IsBlank(scenePath)) return {};
    const size_t slash = scenePath.find_last_of('/');
    const std::string_view segment =
        slash == std::string::npos ? std::string_view(scenePath) : std::string_view(scenePath).substr(slash + 1);
    // A segment too short to carry the extension names nothing.
    if (segment.size() < 6) return {};
    // Cuts by length alone: the 16 characters of PopupScene.scene leave PopupScene, and a segment
    // of exactly six gives empty text.
    return std::string(segment.substr(0, segment.size() - 6));
}

const Utils::Json::RecordTable<SceneReference>& SceneReference::JsonTable() {
    static const Utils::Json::RecordTable<SceneReference> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&SceneReference::scenePath>("scenePath"),
    }};
    return table;
}

}  // namespace VMR::Core::Services::Navigation
