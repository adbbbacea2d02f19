#pragma once

namespace VMR::Platform {
class RectTransform;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

class EventPatchNotesNewsController;

// The patch-note panel, built in code over the whole canvas and hidden: a shade, a panel with the
// version dropdown and the close button on top and the scroll view of version widgets below; the version
// list's template beside it and the loading mark outside it, so it shows while the panel is closed.
class PatchNotePanelBuilder {
public:
    static constexpr float ITEM_HEIGHT = 80.0f;
    static EventPatchNotesNewsController& Build(Platform::RectTransform& canvas);
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
