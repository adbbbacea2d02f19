#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Observable.h"

namespace VMR::Platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast::UI {

// One blast of the menu: its icon, its season icon, its name and the button over them.
class BlastMenuWidget : public Platform::Behaviour {
public:
    BlastMenuWidget() = default;
    BlastMenuWidget(const BlastMenuWidget& other) = default;

    void SetParts(Platform::Image* icon, Platform::Image* season, Platform::Text* name, Platform::Button* button) {
        _icon = icon;
        _season = season;
        _name = name;
        _btn = button;
    }
    Platform::Observable<Platform::Unit> ClickEvent() const;
    void SetIcon(std::shared_ptr<Platform::Sprite> sprite);
    void SetSeason(std::shared_ptr<Platform::Sprite> sprite);
    void SetName(const std::string& text);
    Platform::Image* Icon() const { return _icon.Get(); }
    Platform::Image* Season() const { return _season.Get(); }
    Platform::Text* Name() const { return _name.Get(); }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_icon, _season, _name, _btn); }

private:
    Platform::Handle<Platform::Image> _icon;
    Platform::Handle<Platform::Image> _season;
    Platform::Handle<Platform::Text> _name;
    Platform::Handle<Platform::Button> _btn;
};

// The list of blasts: entries made from the hidden template under the container.
class BlastMenuUIController : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    BlastMenuUIController() = default;
    BlastMenuUIController(const BlastMenuUIController& other) = default;
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiation = &instantiation; }

    void SetParts(Platform::RectTransform* container, BlastMenuWidget* blastTemplate) {
        _blastContainer = container;
        _blastTemplate = blastTemplate;
    }

    void Start() override;
    // A new entry, active, at the end of the list; none without the template or the scene's injection.
    BlastMenuWidget* CreateBlastWidget();
    void ClearWidgets();
    // The entries made so far; none before the first.
    const std::optional<std::vector<Platform::Handle<BlastMenuWidget>>>& Widgets() const { return _widgets; }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_blastContainer, _blastTemplate); }

private:
    Platform::Handle<Platform::RectTransform> _blastContainer;
    Platform::Handle<BlastMenuWidget> _blastTemplate;
    std::optional<std::vector<Platform::Handle<BlastMenuWidget>>> _widgets;
    Services::Instantiation::InstantiationService* _instantiation = nullptr;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast::UI
