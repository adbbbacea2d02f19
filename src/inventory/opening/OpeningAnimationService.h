#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Transition::OpeningAnimation {

// The display and booster openings that turn the opened cards one by one. Not bound until the openings
// land: the chest opening looks it up when it needs it and plays nothing without it.
class OpeningAnimationService {
public:
    virtual ~OpeningAnimationService() = default;

    // Whether a display opening exists for this chest type.
    virtual bool KeyExist(const std::string& key) const = 0;
    virtual Platform::Task<> PlayOpeningAnimation(std::string type, std::vector<std::shared_ptr<Services::Cards::CardModel>> cards,
                                                  int quantity, Platform::CancellationToken token) = 0;
};

}  // namespace VMR::Core::Scenes::Transition::OpeningAnimation
