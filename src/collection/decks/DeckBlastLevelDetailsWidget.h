#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection {

// The detail card of one level of one blast: level, icon, description, charges, cost and, while locked,
// the unlock condition with the lock mark.
class DeckBlastLevelDetailsWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> BlastLevelText;
        Platform::Handle<Platform::Image> BlastIcon;
        Platform::Handle<Platform::Text> DescriptionText;
        Platform::Handle<Platform::Text> ChargeCountText;
        Platform::Handle<Platform::Text> CostText;
        Platform::Handle<Platform::Text> UnlockConditionText;
        Platform::Handle<Platform::GameObject> LockContainer;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Fills the card and leaves it hidden.
    void SetData(const std::string& blastLevel, std::shared_ptr<Platform::Sprite> blastIcon, const std::string& description,
                 const std::string& chargeCount, const std::string& cost, const std::string& unlockCondition, bool isLocked);
    void Enable(bool enable) { GetGameObject().SetActive(enable); }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
