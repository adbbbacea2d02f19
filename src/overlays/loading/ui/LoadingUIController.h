#pragma once

#include <string>

#include "platform/engine/Engine.h"

namespace VMR::Platform {
class CanvasGroup;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Transition::OpeningResult {
class OpeningCardDisplayer;
}

namespace VMR::Core::Scenes::Transition::Loading::UI {

// The animated loading screen: three turning cards, the cycling text and an optional custom line.
class LoadingUIController : public Platform::Behaviour {
public:
    using Card = OpeningResult::OpeningCardDisplayer;

    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Platform::Text> LoadingText;
        Platform::Handle<Platform::Text> CustomText;
        Platform::Handle<Card> FirstCard;
        Platform::Handle<Card> SecondCard;
        Platform::Handle<Card> ThirdCard;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    // The cards and lines are made under the container when the animated mode first starts: the blocking
    // cover, which most waits show, never needs them. True when this call made them.
    using PartsMaker = void (*)(Parts& parts);
    void SetPartsMaker(PartsMaker maker) { _maker = maker; }
    bool MakeParts() {
        if (!_maker) return false;
        const PartsMaker maker = _maker;
        _maker = nullptr;
        maker(_parts);
        return true;
    }

    std::string SolvaneCardBackKey;
    std::string KorvellCardBackKey;
    std::string VarrowCardBackKey;
    std::string IronDuskCardBackKey;

    const std::string& GetCardBackKey(int season) const {
        switch (season) {
            case 1: return SolvaneCardBackKey;
            case 2: return KorvellCardBackKey;
            case 3: return VarrowCardBackKey;
            default: return IronDuskCardBackKey;
        }
    }

private:
    Parts _parts;
    PartsMaker _maker = nullptr;
};

}  // namespace VMR::Core::Scenes::Transition::Loading::UI
