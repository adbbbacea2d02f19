#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cards/models/CardBackModel.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace VMR::Platform {
class Image;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// One card back on the card-back panel: its picture, its lock and unlock condition, its selection mark.
class CardBackWidget : public Platform::Behaviour {
public:
    CardBackWidget() = default;
    // A tile is cloned from the template: it keeps the parts and model, never the template's click subscription.
    CardBackWidget(const CardBackWidget& other) : Platform::Behaviour(other), Model(other.Model), _parts(other._parts) {}

    struct Parts {
        Platform::Handle<Platform::Image> CardBackImage;
        Platform::Handle<Platform::GameObject> Lock;
        Platform::Handle<Platform::GameObject> Tooltip;
        Platform::Handle<Platform::Text> UnlockCondition;
        Platform::Handle<Platform::GameObject> Selected;
        Platform::Handle<Core::UI::Clickable> Clickable;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetCardBackImage(std::shared_ptr<Platform::Sprite> sprite);
    void EnableLock(bool state);
    void EnableSelected(bool state);
    void SetUnlockCondition(const std::string& text);
    // Calls back with the shown model on every left click, for the tile's life.
    void OnClick(std::function<void(const std::shared_ptr<CardBackModel>&)> callback);

    std::shared_ptr<CardBackModel> Model;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnDestroy() override { _click.Dispose(); }

private:
    Parts _parts;
    Platform::Disposable _click;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
