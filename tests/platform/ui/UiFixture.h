/*
 * Gives UI tests a ready scene and components that turn pointer notifications into text. A test
 * places rectangles with Box, attaches a recorder, queues input, steps the loop and compares
 * TakeLog with the expected strings. The recorders made through the fixture write to one shared
 * log, so it also shows the order of notifications between objects. Input, screen and pending
 * events are static state that outlasts a test, which is why the fixture resets them itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"

namespace VMR::Platform::UiTesting {

// Writes every notification it receives as "<object>:<event>".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    // Borrowed, not owned. While it is null, notifications are dropped; Record sets it right after
    // adding the component.
    std::vector<std::string>* Log = nullptr;

    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData& data) override {
        // The casts cut towards zero, so a delta of (30.7, -0.5) is logged as "drag(30,0)".
        Write("drag(" + std::to_string(static_cast<int>(data.Delta.x)) + "," +
              std::to_string(static_cast<int>(data.Delta.y)) + ")");
    }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
    void OnScroll(PointerEventData&) override { Write("scroll"); }

private:
    void Write(const std::string& what) {
        if (Log) Log->push_back(Name() + ":" + what);
    }
};

// Takes presses, clicks and hovering but no drags.
class PressRecorder : public Behaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
public:
    // Borrowed in the same way as in Recorder, and set by RecordPresses.
    std::vector<std::string>* Log = nullptr;

    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }

private:
    void Write(const std::string& what) {
        if (Log) Log->push_back(Name() + ":" + what);
    }
};

// A loop, an engine, an event system and an overlay canvas with a graphic raycaster. With the canvas
// at scale 1, a child's screen position is its world position.
class UiFixture : public testing::Test {
protected:
    UiFixture() {
        // Clears what an earlier test left behind before any object is made. The loop and the
        // engine exist by now, as members are initialised ahead of this body.
        Screen::Reset();
        Input::Reset();
        EventSystem::ClearPendingInput();
        GameObject& systemObject = GameObject::Create("EventSystem");
        events = &systemObject.AddComponent<EventSystem>();
        canvasRect = &RectTransform::Create("Canvas");
        canvas = &canvasRect->GetGameObject().AddComponent<Canvas>();
        canvasRect->GetGameObject().AddComponent<GraphicRaycaster>();
        // One frame passes here, so a test body starts with the event system and the canvas
        // already stepped once.
        loop.Step();
    }
    ~UiFixture() override {
        // Drops input a test queued but never stepped, so that it cannot reach the next test.
        EventSystem::ClearPendingInput();
        Input::Reset();
    }

    // A child rectangle anchored at its parent's centre, with an image that takes ray casts.
    RectTransform& Box(const std::string& name, Vector2 position, Vector2 size, RectTransform* parent = nullptr) {
        // A null parent means the canvas, so the position then counts from the canvas centre.
        RectTransform& rect = RectTransform::Create(name, parent ? parent : canvasRect);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        rect.GetGameObject().AddComponent<Image>();
        return rect;
    }
    Recorder& Record(RectTransform& rect) {
        Recorder& recorder = rect.GetGameObject().AddComponent<Recorder>();
        recorder.Log = &log;
        return recorder;
    }
    PressRecorder& RecordPresses(RectTransform& rect) {
        PressRecorder& recorder = rect.GetGameObject().AddComponent<PressRecorder>();
        recorder.Log = &log;
        return recorder;
    }
    // The screen point at a rectangle's centre.
    static Vector2 Centre(const RectTransform& rect) {
        // Corners 0 and 2 lie on a diagonal, so their midpoint is the centre: (-100, -40) and
        // (100, 40) give (0, 0). This holds as a screen point only while the canvas scale is 1.
        const auto corners = rect.GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        // The swap empties the log, so a later call returns only newer entries. The log object
        // itself stays in place, which keeps the recorders' pointers valid.
        taken.swap(log);
        return taken;
    }

    // Must stay above the engine: the engine is built from this loop, and members are destroyed in
    // reverse order, so the loop also outlives it.
    TestLoop loop;
    Engine engine{loop.Loop()};
    EventSystem* events = nullptr;
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace VMR::Platform::UiTesting
