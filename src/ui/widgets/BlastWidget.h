/*
 * Declares a passive view: it holds handles to its five parts, pushes given values into them and
 * passes button clicks out as a stream. It keeps no level, lock or selection of its own, so the
 * owner must set them again whenever they change.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Common::UI::Gameplay {

// The picture of one blast: icon, level, lock mark, selected mark and a button.
class BlastWidget : public Platform::Behaviour {
public:
    BlastWidget() = default;
    // Copies the handles as they are; RemapReferences then offers all of them to the map.
    BlastWidget(const BlastWidget& other) = default;

    // Any part may be null, as the setters check each handle before use.
    void SetParts(Platform::Image* blastIcon, Platform::Text* level, Platform::RectTransform* lock,
                  Platform::RectTransform* selected, Platform::Button* button) {
        _blastIcon = blastIcon;
        _level = level;
        _lock = lock;
        _selected = selected;
        _btn = button;
    }

    // Empty without a button.
    Platform::Observable<Platform::Unit> ClickEvent() const;
    // The icon's object shows only with a picture.
    void SetIcon(std::shared_ptr<Platform::Sprite> icon);
    void SetLevel(int level);
    void EnableLock(bool enable);
    void EnableSelected(bool enable);

protected:
    // A handle added to this class must join this list, or it is left out of the remapping.
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_blastIcon, _level, _lock, _selected, _btn); }

private:
    Platform::Handle<Platform::Image> _blastIcon;
    Platform::Handle<Platform::Text> _level;
    Platform::Handle<Platform::RectTransform> _lock;
    Platform::Handle<Platform::RectTransform> _selected;
    Platform::Handle<Platform::Button> _btn;
};

}  // namespace VMR::Core::Scenes::Common::UI::Gameplay
