#pragma once

#include <string>

#include "profile/ui/MatchPoolEntry.h"
#include "ui/pooling/VerticalListPoolContainer.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Transition::Profile::UI {

// The match history's pooled list: each visible row paints its duel.
class MatchPoolContainer : public Core::UI::VerticalListPoolContainer<MatchPoolEntry, MatchModelPtr> {
public:
    using Base = Core::UI::VerticalListPoolContainer<MatchPoolEntry, MatchModelPtr>;

    MatchPoolContainer() = default;
    MatchPoolContainer(const MatchPoolContainer& other) : Base(other), _localization(other._localization) {}

    using InjectMethod = Platform::Deps<Platform::DiContainer>;
    void Construct(Platform::DiContainer& container);

    // "ranked", "destroyed-totems": a member's name as the text keys write it.
    static std::string KeyName(std::string_view name);

protected:
    void ApplyModel(MatchPoolEntry& entry, const MatchModelPtr& previousModel, const MatchModelPtr& model) override;

private:
    std::string Text(const std::string& key) const;
    Services::Localization::LocalizationService* _localization = nullptr;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
