#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/opening/DisplayAnimationModel.h"

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Asset {

// The display products ("data/DisplayAnimationLibrary.json"), in their authored order. Textures are flat
// pictures of a named colour; the records name them so a look can be told apart.
class DisplayAnimationLibrary {
public:
    static constexpr std::string_view LOG = "DisplayAnimationLibrary";

    // Absent, with one error line naming the file, for a missing or invalid record.
    static std::optional<DisplayAnimationLibrary> Load(const std::string& path);

    const std::vector<DisplayAnimationModel>& Models() const { return _models; }

    std::vector<DisplayAnimationModel> _models;
};

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Asset
