#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "cards/display/CardViewSettings.h"
#include "craft/AwakeningAnimationController.h"
#include "craft/CraftController.h"
#include "craft/CraftPanelView.h"
#include "craft/PowerUpAnimationController.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiFixture.h"
#include "support/TestPaths.h"

namespace VMR::Tests::Craft {

using namespace VMR::Platform;
using namespace VMR::Core::Scenes::Main::Craft::Scene;

// The craft panel as the item details build it, on the fixture's overlay canvas, shown.
class CraftPanelFixture : public UiTesting::UiFixture {
protected:
    CraftPanelFixture()
        : settings(MakeSettings()),
          panel(CraftPanelView::Build(*canvasRect, settings, nullptr, VMR::Tests::SourceDir() + "/data")) {
        // The panel is laid out for 1920 x 1080.
        Screen::SetSize(1920, 1080);
        panel.Root.GetGameObject().SetActive(true);
        loop.Step();
    }
    static Core::Services::Cards::CardViewSettings MakeSettings() {
        Core::Services::Cards::CardViewSettings made;
        made.TransparentSprite = Core::Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }
    CraftController& Controller() { return panel.Controller; }
    Vector2 Pivot() const {
        const Vector3 at = panel.Controller.GetParts().WheelTransform->Position();
        return {at.x, at.y};
    }
    static Vector2 OnCircle(Vector2 centre, float radius, float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return {centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
    }
    // Pressed on the disc inside the ring of numbers (a press on a number is the number's), pulled outwards to start the drag there, then turned by
    // `degrees` (counter-clockwise positive) in `steps` frames; released unless asked not to.
    void DragWheel(float degrees, int steps = 12, bool release = true) {
        const Vector2 pivot = Pivot();
        TestInput::PointerDown(0, OnCircle(pivot, 90, 90));
        loop.Step();
        TestInput::PointerMove(0, OnCircle(pivot, 190, 90));
        loop.Step();
        for (int i = 1; i <= steps; ++i) {
            TestInput::PointerMove(0, OnCircle(pivot, 190, 90 + degrees * static_cast<float>(i) / static_cast<float>(steps)));
            loop.Step();
        }
        if (release) ReleaseAt(OnCircle(pivot, 190, 90 + degrees));
    }
    void ReleaseAt(Vector2 at) {
        TestInput::PointerUp(0, at);
        loop.Step();
    }

    Core::Services::Cards::CardViewSettings settings;
    CraftPanelView::Built panel;
};

}  // namespace VMR::Tests::Craft
