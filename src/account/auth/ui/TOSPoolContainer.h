#pragma once

#include <optional>
#include <string>

#include "account/auth/ui/TOSPoolEntry.h"
#include "ui/pooling/VerticalListPoolContainer.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

// A pooled vertical list of terms lines. The terms page builds its own lines; no scene binds this list.
class TOSPoolContainer : public Core::UI::VerticalListPoolContainer<TOSPoolEntry, std::optional<std::string>> {
public:
    TOSPoolContainer() = default;
    TOSPoolContainer(const TOSPoolContainer& other) : VerticalListPoolContainer(other) {}

protected:
    void ApplyModel(TOSPoolEntry& entry, const std::optional<std::string>& previousModel,
                    const std::optional<std::string>& model) override {
        (void)previousModel;
        entry.SetText(model.value_or(std::string()));
    }
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
