#pragma once

#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Image;
}

namespace VMR::Core::Services::Cards {

// A round badge of a card's element colours as equal slices.
class CardColorWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Image> GreenColor, BrownColor, PurpleColor, BlueColor, RedColor, YellowColor, WhiteColor;
    };
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    // Absent or empty: nothing changes.
    void EnableColors(const std::vector<DTO::TcgCommon::CardElement>* cardColors);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void Bind();

    Parts _parts;
    std::vector<std::pair<DTO::TcgCommon::CardElement, Platform::Handle<Platform::Image>>> _bindings;
};

}  // namespace VMR::Core::Services::Cards
