/*
 * Lets a test drive single HUD widgets by hand, without a duel scene or a service container.
 * Widgets go under Root with BlastBar and Attack as their tuning, the test advances time with
 * Seconds or Frames, and the path readers then report the resulting text, picture or alpha. The
 * engine and both stepping helpers share one Loop, so a test decides how far time moves.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "duel/hud/ui/PlayUiSceneRecord.h"
#include "duel/hud/ui/PlayUiWidgets.h"
#include "duel/scene/parameters/PlayAttackParameters.h"
#include "duel/scene/parameters/PlayBlastBarParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "support/TestPaths.h"

namespace VMR::Tests::DuelHud {

namespace UI = Core::Scenes::Main::Play::Branches::UI;
namespace Common = UI::Common;
namespace Parameters = Core::Scenes::Main::Play::Root::Parameters;

// The HUD widgets built as the scene builds them under one root, with tuning records of round values
// and straight curves, stepped frame by frame on the manual clock.
class HudWidgetsWorld : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 100.0;

    HudWidgetsWorld() : Root(Platform::RectTransform::Create("HudTestRoot")) {
        const auto straight = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // FRAME is 0.01 s, so these times are whole numbers of frames: 0.2 s is 20 and 0.4 s is
        // 40. The straight curve gives back its input, 0.25 for 0.25, so expected values can be
        // worked out by hand.
        BlastBar.FillDelay = 0.2f;
        BlastBar.FillDuration = 0.4f;
        BlastBar.FillEasing = straight;
        BlastBar.ReflectDuration = 1.0f;
        BlastBar.PowerDiffHeight = 40.0f;
        BlastBar.PowerDiffDuration = 0.5f;
        BlastBar.PowerDiffPositionEasing = straight;
        // Holds 1 from start to end, so this curve adds no fade of its own.
        BlastBar.PowerDiffAlphaEasing = Platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        BlastBar.PowerDiffPositiveOutline = {0.0f, 1.0f, 0.0f, 1.0f};
        BlastBar.PowerDiffNegativeOutline = {1.0f, 0.0f, 0.0f, 1.0f};
        BlastBar.PowerDiffPositiveGradient.TopLeft = {0.2f, 1.0f, 0.2f, 1.0f};
        BlastBar.PowerDiffNegativeGradient.TopLeft = {1.0f, 0.2f, 0.2f, 1.0f};
        Attack.AttackEnabledColor = {1.0f, 0.8f, 0.0f, 1.0f};
        Attack.AttackDisabledColor = {0.4f, 0.4f, 0.4f, 1.0f};
        Attack.EdgeHitDuration = 0.2f;
        // Up and back down: the flash.
        Attack.EdgeHitEasing = Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
        Attack.DamageStartY = 0.0f;
        Attack.DamageEndY = 100.0f;
        Attack.DamageDelay = 0.1f;
        Attack.DamageDuration = 0.5f;
        Attack.DamageMoveEasing = straight;
        Attack.DamageAlphaEasing = Platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    }
    // Root's object goes first, with the widgets under it, while World and Loop still exist;
    // members are destroyed only after this body.
    ~HudWidgetsWorld() override { Platform::DestroyImmediate(Root.GetGameObject()); }

    void Seconds(double seconds) { Loop.StepSeconds(seconds, FRAME); }
    void Frames(int count = 1) { Loop.StepFrames(count, FRAME); }

    Platform::GameObject& Get(const Platform::Component& widget, const std::string& path) const {
        Platform::GameObject* found = Platform::UiTreeQuery::FindByPath(widget.GetGameObject(), path);
        EXPECT_NE(found, nullptr) << path;
        // ASSERT_NE cannot be used in a function that returns a value, and there is no object to
        // refer to, so the throw stops the caller once EXPECT_NE has recorded the path.
        if (!found) throw std::runtime_error("missing " + path);
        return *found;
    }
    Platform::Image& ImageAt(const Platform::Component& widget, const std::string& path) const {
        return *Get(widget, path).GetComponent<Platform::Image>();
    }
    std::string TextAt(const Platform::Component& widget, const std::string& path) const {
        return Get(widget, path).GetComponent<Platform::Text>()->GetText();
    }
    float AlphaAt(const Platform::Component& widget, const std::string& path) const {
        auto& object = Get(widget, path);
        // The first component found wins: a group at 0.5 on an object whose text is at 1 gives
        // 0.5. Parents' alphas are not multiplied in.
        if (auto* group = object.GetComponent<Platform::CanvasGroup>()) return group->Alpha();
        if (auto* text = object.GetComponent<Platform::Text>()) return text->GetColor().a;
        return object.GetComponent<Platform::Image>()->GetColor().a;
    }

    static std::shared_ptr<Platform::Sprite> Picture(const std::string& name) {
        return std::make_shared<Platform::Sprite>(name, nullptr, Platform::Rect());
    }

    UI::PlayUiSceneRecord Record() const {
        // Loads anew at each call and returns by value, so a test can alter its record without
        // affecting the next one. A failed load fails the test but still yields a default record.
        auto record = UI::PlayUiSceneRecord::Load(SourceDir() + "/data");
        EXPECT_TRUE(record);
        return record ? *record : UI::PlayUiSceneRecord{};
    }

    Platform::TestLoop Loop;
    Platform::Engine World{Loop.Loop()};
    Platform::RectTransform& Root;
    Parameters::PlayBlastBarParameters BlastBar;
    Parameters::PlayAttackParameters Attack;
};

}  // namespace VMR::Tests::DuelHud
