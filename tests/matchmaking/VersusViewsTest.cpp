/*
 * Drives the versus screen's views through simulated time and checks what they leave on their
 * components. A fixture holds timing parameters, and its Make builds a small hierarchy, hands over
 * the parts, passes the parameters and wakes the holder, in that order. The tests then call the
 * view or click its button, advance the shared Loop and read anchors, scales, colours and text.
 * Sounds records what was played and Errors counts logged messages. Step lengths are chosen to
 * land between the moments at which parts start or finish, so changing a delay or duration means
 * working out the steps again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VersusViewsWorld.h"
#include "contracts/helpers/StringUtils.h"
#include "matchmaking/versus/VersusBackgroundController.h"
#include "matchmaking/versus/VersusExplosionController.h"
#include "matchmaking/versus/VersusLightningController.h"
#include "matchmaking/versus/VersusParticipantWidget.h"
#include "matchmaking/versus/VersusParticipantsController.h"
#include "matchmaking/versus/VersusWiggleController.h"
#include "matchmaking/versus/VersusZoomController.h"
#include "platform/engine/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace VMR;
using namespace VMR::Tests::VersusTesting;
using Platform::Image;
using Platform::RectTransform;

namespace {

class VersusBackgroundTest : public VersusViewsWorld {
protected:
    VersusBackgroundTest() {
        Params.ForegroundShowDelay = 0.1f;
        Params.ForegroundHideDelay = 0.2f;
        Params.ForegroundDuration = 0.4f;
        Params.ForegroundEasing = Line();
        Params.CenterShowDelay = 0.2f;
        Params.CenterHideDelay = 0.0f;
        Params.CenterDuration = 0.4f;
        Params.CenterEasing = Line();
        Params.BackgroundShowDelay = 0.0f;
        Params.BackgroundHideDelay = 0.3f;
        Params.BackgroundShowDuration = 0.3f;
        Params.BackgroundHideDuration = 0.2f;
        Params.BackgroundEasing = Line();
    }
    // Passes Params as they stand at the call, so a test that wants other timings changes them
    // first. The part pointers are null until this has run.
    VersusBackgroundController& Make() {
        RectTransform& holder = Holder("Background");
        auto& view = holder.GetGameObject().AddComponent<VersusBackgroundController>();
        Foreground = &Child("Foreground", holder).GetGameObject().AddComponent<Image>();
        Backdrop = &Child("Backdrop", holder).GetGameObject().AddComponent<Image>();
        Center = &Child("Center", holder);
        view.SetParts({Foreground, Backdrop, Center});
        view.Construct(Params);
        Wake(holder);
        return view;
    }
    // Anchors are fractions of the parent's height. The upper anchor goes from 0, the parent's
    // bottom edge, when hidden to 1, its top edge, when shown.
    float ForegroundY() const { return Foreground->RectRef().AnchorMax().y; }
    // Runs from -0.5, half a parent height below the bottom edge, to 0.5, the parent's middle.
    float CenterY() const { return Center->AnchorMin().y; }
    float Alpha() const { return Backdrop->GetColor().a; }

    VersusBackgroundParameters Params;
    Image* Foreground = nullptr;
    Image* Backdrop = nullptr;
    RectTransform* Center = nullptr;
};

TEST_F(VersusBackgroundTest, AShowLastsTheLongestOfItsPartsAndASecondShowRestartsNothing) {
    auto& view = Make();
    EXPECT_FLOAT_EQ(ForegroundY(), 0.0f);
    EXPECT_FLOAT_EQ(Foreground->RectRef().AnchorMin().y, -1.0f);
    EXPECT_FLOAT_EQ(CenterY(), -0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    auto show = view.ShowAwaitable(true);
    // At 0.55 s the backdrop and the foreground have landed while the centre is 0.35 s into its
    // 0.4 s, so the awaitable must still be pending.
    Loop.StepSeconds(0.55);
    EXPECT_FALSE(show.IsCompleted()) << "the centre runs until 0.6 s";
    EXPECT_FLOAT_EQ(ForegroundY(), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_LT(CenterY(), 0.5f);
    Loop.StepSeconds(0.1);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(CenterY(), 0.5f);
    // Already shown, so the awaitable comes back completed. The frame after it would expose a
    // restart, which would throw the parts back to their hidden places.
    auto again = view.ShowAwaitable(true);
    EXPECT_TRUE(again.IsCompleted());
    Loop.Step();
    EXPECT_FLOAT_EQ(CenterY(), 0.5f);
    EXPECT_FLOAT_EQ(ForegroundY(), 1.0f);
}

TEST_F(VersusBackgroundTest, AHideDuringTheShowStopsItThenLeavesFromTheShownPlaces) {
    auto& view = Make();
    auto show = view.ShowAwaitable(true);
    // The foreground is 0.15 s into its 0.4 s and the centre 0.05 s into its own, so the hide
    // interrupts both of them midway.
    Loop.StepSeconds(0.25);  // foreground on its way, centre just started
    const float stoppedForeground = ForegroundY();
    EXPECT_GT(stoppedForeground, 0.0f);
    EXPECT_LT(stoppedForeground, 1.0f);
    // IsVisible follows the request at once, not the end of the animation.
    auto hide = view.ShowAwaitable(false);
    EXPECT_FALSE(view.IsVisible());
    Loop.StepSeconds(0.1);  // inside the foreground's hide delay: left where the show stopped
    EXPECT_FLOAT_EQ(ForegroundY(), stoppedForeground);
    // The centre has no hide delay: it jumped to the shown place and is on its way down.
    EXPECT_LT(CenterY(), 0.5f);
    // A quarter of the 0.4 s hide has passed. The show had barely moved the centre from -0.5, so a
    // hide starting from where it stopped would be far below 0.2 here; the lower bound proves the
    // jump to 0.5.
    EXPECT_GT(CenterY(), 0.2f);
    Loop.StepSeconds(0.12);  // just past 0.2 s of hide: the foreground starts from fully shown
    // Only 0.02 s into its leaving, the foreground is near 1. Had it left from the stopped place,
    // it would now be below that value.
    EXPECT_GT(ForegroundY(), stoppedForeground);
    // Brings the hide to 0.82 s, past its longest part at 0.6 s.
    Loop.StepSeconds(0.6);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(ForegroundY(), 0.0f);
    EXPECT_FLOAT_EQ(CenterY(), -0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(VersusBackgroundTest, WithNoDurationsEachPartLandsRightAfterItsDelay) {
    // Set before Make, because that is where the view receives its parameters. The delays keep
    // their values from the constructor.
    Params.ForegroundDuration = 0;
    Params.CenterDuration = 0;
    Params.BackgroundShowDuration = 0;
    auto& view = Make();
    auto show = view.ShowAwaitable(true);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "no delay, no duration: at once";
    // 0.12 s is past the foreground's 0.1 s delay but short of the centre's 0.2 s, so only the
    // first has landed. The next 0.1 s takes the clock past the second.
    Loop.StepSeconds(0.12);
    EXPECT_FLOAT_EQ(ForegroundY(), 1.0f);
    EXPECT_FLOAT_EQ(CenterY(), -0.5f);
    Loop.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(CenterY(), 0.5f);
    EXPECT_TRUE(show.IsCompleted());
}

// Time spans within one explosion: the burst runs from 0 to 0.4 s, the board from 0.1 to 0.3 s,
// the shake from 0.1 to 0.4 s and the jump from 0.2 to 0.6 s. The jump therefore decides when the
// awaitable completes.
class VersusExplosionTest : public VersusViewsWorld {
protected:
    VersusExplosionTest() {
        Params.ExplosionDuration = 0.4f;
        Params.ExplosionEasing = Line();
        Params.JumpDelay = 0.2f;
        Params.JumpDuration = 0.4f;
        Params.JumpHeight = 50.0f;
        // A hump: 0 at the start, 1 halfway and 0 again at the end, so a jump peaks 0.2 s after it
        // begins and lands where it started.
        Params.JumpCurve = Platform::AnimationCurve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
        Params.ShakeDirection = {1, 2, 0};
        Params.ShakeDelay = 0.1f;
        Params.ShakeDuration = 0.3f;
        Params.ShakeMagnitude = 10.0f;
        Params.BoardDelay = 0.1f;
        Params.BoardDuration = 0.2f;
        Params.BoardEasing = Line();
    }
    VersusExplosionController& Make() {
        RectTransform& holder = Holder("Explosion");
        auto& view = holder.GetGameObject().AddComponent<VersusExplosionController>();
        Front = &Child("Front", holder).GetGameObject().AddComponent<Image>();
        Back = &Child("Back", holder).GetGameObject().AddComponent<Image>();
        Board = &Child("Board", holder).GetGameObject().AddComponent<Image>();
        Jump = &Child("Jump", holder);
        Shake = &Child("Shake", holder);
        // A place away from the origin, so that the end of the shake shows a return to the
        // element's own position and not a reset to zero.
        Shake->SetPosition({30, 40, 0});
        Tap = &Jump->GetGameObject().AddComponent<Platform::Button>();
        view.SetParts({Front, Back, Board, Jump, Shake, Tap});
        view.Construct(Sounds, Params);
        Wake(holder);
        return view;
    }

    VersusExplosionParameters Params;
    Image* Front = nullptr;
    Image* Back = nullptr;
    Image* Board = nullptr;
    RectTransform* Jump = nullptr;
    RectTransform* Shake = nullptr;
    Platform::Button* Tap = nullptr;
};

TEST_F(VersusExplosionTest, EveryExplosionStartsFromNothingAndTheShakeEndsInPlace) {
    auto& view = Make();
    // The second round begins with the parts fully shown by the first, which proves that an
    // explosion resets them itself. It also shows that the shake leaves no offset that adds up
    // from one play to the next.
    for (int play = 0; play < 2; ++play) {
        auto burst = view.ExplodeAwaitable();
        EXPECT_FLOAT_EQ(Front->GetTransform().LocalScale().y, 0.0f) << play;
        EXPECT_FLOAT_EQ(Back->GetColor().a, 0.0f) << play;
        EXPECT_FLOAT_EQ(Board->GetColor().a, 0.0f) << play;
        Loop.StepSeconds(0.2);
        EXPECT_GT(Front->GetTransform().LocalScale().y, 0.0f) << play;
        EXPECT_LT(Front->GetTransform().LocalScale().y, 1.0f) << play;
        const auto shaken = Shake->Position();
        // At 0.2 s the shake is 0.1 s into its 0.3 s. Moving on either axis is enough, since one
        // of them may happen to be near zero on this frame.
        EXPECT_TRUE(shaken.x != 30.0f || shaken.y != 40.0f) << play;
        Loop.StepSeconds(0.45);  // 0.65 s: past the longest part, the jump at 0.6 s
        EXPECT_TRUE(burst.IsCompleted()) << play;
        EXPECT_FLOAT_EQ(Front->GetTransform().LocalScale().y, 1.0f) << play;
        EXPECT_FLOAT_EQ(Back->GetColor().a, 1.0f) << play;
        EXPECT_FLOAT_EQ(Board->GetColor().a, 1.0f) << play;
        EXPECT_FLOAT_EQ(Shake->Position().x, 30.0f) << play;
        EXPECT_FLOAT_EQ(Shake->Position().y, 40.0f) << play;
        EXPECT_FLOAT_EQ(Jump->AnchoredPosition().y, 0.0f) << play;
    }
}

TEST_F(VersusExplosionTest, ATapDuringItsJumpIsIgnoredAndOneAfterItJumpsAgain) {
    Make();
    Tap->OnClick().Invoke();
    EXPECT_EQ(Sounds.Count("sfx-play-versus-platform"), 1u);
    Loop.StepSeconds(0.1);
    const float rising = Jump->AnchoredPosition().y;
    EXPECT_GT(rising, 0.0f) << "a tap jumps without the explosion's delay";
    Tap->OnClick().Invoke();
    EXPECT_EQ(Sounds.Count("sfx-play-versus-platform"), 1u);
    Loop.StepSeconds(0.1);
    // At 0.2 s the first jump is at its peak. A jump restarted by the second tap would be only 0.1
    // s old and no higher than the earlier reading.
    EXPECT_GT(Jump->AnchoredPosition().y, rising) << "the first jump goes on, not restarted";
    // Takes the clock to 0.45 s, past the jump's 0.4 s, so the element is back at 0 and the next
    // tap is accepted.
    Loop.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Jump->AnchoredPosition().y, 0.0f);
    Tap->OnClick().Invoke();
    EXPECT_EQ(Sounds.Count("sfx-play-versus-platform"), 2u);
}

TEST_F(VersusExplosionTest, AnExplosionStopsTheClickJumpSoTheNextTapCounts) {
    auto& view = Make();
    Tap->OnClick().Invoke();
    Loop.StepSeconds(0.1);
    view.ExplodeAwaitable().Forget();
    // The first jump would have run until 0.4 s and swallowed this tap at 0.1 s. It counts because
    // the explosion ended that jump, and the explosion's own jump, still in its 0.2 s delay, does
    // not block it.
    Tap->OnClick().Invoke();
    EXPECT_EQ(Sounds.Count("sfx-play-versus-platform"), 2u);
}

// The streaks of Radial come in from 0.1 to 0.3 s, the group fades from 0.2 to 0.5 s and the zoom
// itself runs to 0.6 s, so there is a stretch in which the effects are gone but the zoom is
// unfinished.
class VersusZoomTest : public VersusViewsWorld {
protected:
    VersusZoomTest() {
        Params.ZoomScale = 0.5f;
        Params.ZoomDelay = 0.0f;
        Params.ZoomDuration = 0.6f;
        Params.ZoomEasing = Line();
        Params.RadialZoomDelay = 0.1f;
        Params.RadialZoomDuration = 0.2f;
        Params.RadialZoomEasing = Line();
        Params.AlphaDelay = 0.2f;
        Params.AlphaDuration = 0.3f;
        Params.AlphaEasing = Line();
    }
    VersusZoomController& Make() {
        RectTransform& holder = Holder("Zoom");
        auto& view = holder.GetGameObject().AddComponent<VersusZoomController>();
        RectTransform& groupRect = Child("Group", holder);
        Group = &groupRect.GetGameObject().AddComponent<Platform::CanvasGroup>();
        Radial = &Child("Radial", groupRect).GetGameObject().AddComponent<Image>();
        Fx = &Child("Fx", groupRect).GetGameObject();
        view.SetParts({Group, Radial, {Fx}});
        view.Construct(Params);
        Wake(holder);
        return view;
    }

    VersusZoomParameters Params;
    Platform::CanvasGroup* Group = nullptr;
    Image* Radial = nullptr;
    Platform::GameObject* Fx = nullptr;
};

TEST_F(VersusZoomTest, TheEffectsComeBackAtTheStartAndGoWhenTheStreaksAreIn) {
    auto& view = Make();
    // Switched off beforehand, so that finding it active after the call can only be the zoom's
    // doing.
    Fx->SetActive(false);
    auto zoom = view.ZoomAwaitable();
    EXPECT_TRUE(Fx->ActiveSelf());
    EXPECT_FLOAT_EQ(Radial->GetColor().a, 0.0f);
    Loop.StepSeconds(0.2);
    EXPECT_TRUE(Fx->ActiveSelf()) << "the streaks are still coming in";
    EXPECT_GT(Radial->GetColor().a, 0.0f);
    // 0.32 s: just past the end of the streaks at 0.3 s and well before the zoom's end at 0.6 s.
    Loop.StepSeconds(0.12);
    EXPECT_FALSE(Fx->ActiveSelf());
    EXPECT_FLOAT_EQ(Radial->GetColor().a, 1.0f);
    EXPECT_FALSE(zoom.IsCompleted());
    Loop.StepSeconds(0.3);
    EXPECT_TRUE(zoom.IsCompleted());
    // ZoomScale is added to the normal size: 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(Group->GetTransform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(Group->Alpha(), 0.0f);
    // Hide puts back what the zoom changed, the scale, the alpha and the effects, so the group is
    // ready for another run.
    view.Hide();
    EXPECT_FLOAT_EQ(Group->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Group->Alpha(), 1.0f);
    EXPECT_TRUE(Fx->ActiveSelf());
}

// Auto and Click are separate images, one for the timed bolts and one for the bolts called by a
// tap, so the tests can tell which kind struck.
class VersusLightningTest : public VersusViewsWorld {
protected:
    VersusLightningTest() {
        Params.TimeBeforeStart = 0.2f;
        Params.MinDelay = 0.1f;
        Params.MaxDelay = 0.3f;
        Params.AppearanceDuration = 0.2f;
        Params.FadeDuration = 0.2f;
        Params.StartColor = {1, 0, 0, 1};
        Params.EndColor = {0, 0, 1, 1};
    }
    // The sprite count is the caller's choice; 0 gives the view nothing to draw, the case in which
    // it logs an error.
    VersusLightningController& Make(size_t sprites) {
        RectTransform& holder = Holder("Lightning");
        auto& view = holder.GetGameObject().AddComponent<VersusLightningController>();
        Auto = &Child("Auto", holder).GetGameObject().AddComponent<Image>();
        Click = &Child("Click", holder).GetGameObject().AddComponent<Image>();
        Tap = &holder.GetGameObject().AddComponent<Platform::Button>();
        VersusLightningController::Parts parts{Auto, Click, Tap, {}};
        for (size_t i = 0; i < sprites; ++i)
            parts.Sprites.push_back(Platform::Sprite::Create("bolt", Platform::Texture2D::Create("bolt", 4, 4)));
        view.SetParts(std::move(parts));
        view.Construct(Sounds, Params);
        Wake(holder);
        return view;
    }

    VersusLightningParameters Params;
    Image* Auto = nullptr;
    Image* Click = nullptr;
    Platform::Button* Tap = nullptr;
};

TEST_F(VersusLightningTest, TapsCycleThroughTheThreeThunders) {
    // Two sprites against three sounds: the thunder follows its own counter, not the number of
    // pictures.
    Make(2);
    const std::vector<std::string> expected = {"sfx-play-versus-thunder-1", "sfx-play-versus-thunder-2", "sfx-play-versus-thunder-3",
                                               "sfx-play-versus-thunder-1"};
    for (size_t i = 0; i < expected.size(); ++i) {
        Tap->OnClick().Invoke();
        // Stops the test on a missing sound, because back() on an empty vector is undefined. It
        // also catches a tap that plays more than one.
        ASSERT_EQ(Sounds.Keys.size(), i + 1);
        EXPECT_EQ(Sounds.Keys.back(), expected[i]) << "tap " << i + 1;
        Loop.Step();
    }
}

TEST_F(VersusLightningTest, WithoutPicturesNothingStrikesTheErrorIsLoggedOnceAndATapStillThunders) {
    Make(0);
    // Long enough for the first wait of 0.2 s plus the longest pause of 0.3 s, so an automatic
    // bolt would have been due. The two taps below must not add a second error either.
    Loop.StepSeconds(1.0);
    EXPECT_EQ(Errors("Missing sprites or colors!"), 1u);
    EXPECT_FALSE(Auto->GetGameObject().ActiveSelf());
    Tap->OnClick().Invoke();
    Tap->OnClick().Invoke();
    Loop.StepSeconds(0.1);
    EXPECT_EQ(Sounds.Keys, (std::vector<std::string>{"sfx-play-versus-thunder-1", "sfx-play-versus-thunder-2"}));
    EXPECT_FALSE(Click->GetGameObject().ActiveSelf());
    EXPECT_EQ(Errors("Missing sprites or colors!"), 1u);
}

TEST_F(VersusLightningTest, AStrikeDrawsItselfInRangeThenFadesAndGoes) {
    Params.AppearanceDuration = 0;  // drawn over the floor of 0.05 s
    Make(3);
    Tap->OnClick().Invoke();
    EXPECT_TRUE(Click->GetGameObject().ActiveSelf());
    const auto& rect = Click->RectRef();
    // The bolt's place is random, so only its range can be checked. Equal left and right anchors
    // pin it to one vertical line instead of stretching it.
    EXPECT_GE(rect.AnchorMin().x, 0.1f);
    EXPECT_LE(rect.AnchorMin().x, 0.9f);
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, rect.AnchorMax().x);
    const auto scale = Click->GetTransform().LocalScale();
    // Either sign is allowed, as a bolt may be mirrored on each axis, but its size must stay 1.
    EXPECT_FLOAT_EQ(std::abs(scale.x), 1.0f);
    EXPECT_FLOAT_EQ(std::abs(scale.y), 1.0f);
    // The fill origin swaps with the vertical flip. If it stayed the same, a mirrored bolt would
    // grow from the opposite end.
    EXPECT_EQ(Click->FillOrigin(), scale.y > 0 ? 1 : 0);
    const auto colour = Click->GetColor();
    // Any mix of pure red and pure blue has red and blue adding up to 1: a quarter of the way
    // gives 0.75 + 0.25.
    EXPECT_NEAR(colour.r + colour.b, 1.0f, 1e-4f) << "between the two colours";
    EXPECT_FLOAT_EQ(Click->FillAmount(), 0.0f);
    // 0.03 s is inside the 0.05 s floor and the next step, to 0.07 s, is past it.
    Loop.StepSeconds(0.03);
    EXPECT_GT(Click->FillAmount(), 0.0f);
    EXPECT_LT(Click->FillAmount(), 1.0f);
    Loop.StepSeconds(0.04);
    EXPECT_FLOAT_EQ(Click->FillAmount(), 1.0f);
    // Reaches 0.32 s, beyond drawing and fading together: 0.05 + 0.2 = 0.25 s.
    Loop.StepSeconds(0.25);
    EXPECT_FALSE(Click->GetGameObject().ActiveSelf());
}

TEST_F(VersusLightningTest, TheAutomaticBoltStrikesAfterItsFirstWait) {
    Make(1);
    // The earliest possible strike is at 0.2 + 0.1 = 0.3 s. The pause is random, so the test then
    // waits for the bolt instead of naming a moment.
    Loop.StepSeconds(0.25);
    EXPECT_FALSE(Auto->GetGameObject().ActiveSelf()) << "the shortest pause comes after the first wait";
    EXPECT_TRUE(Loop.RunUntil([&] { return Auto->GetGameObject().ActiveSelf(); }, 30));
    EXPECT_FALSE(Click->GetGameObject().ActiveSelf());
}

class VersusWiggleTest : public VersusViewsWorld {
protected:
    // Returns the moved element, not the view, since the motion can be read from the element
    // alone.
    RectTransform& Make() {
        RectTransform& holder = Holder("Wiggle");
        RectTransform& target = Child("Target", holder);
        auto& view = holder.GetGameObject().AddComponent<VersusWiggleController>();
        view.SetTarget(target);
        view.Construct(Params);
        Wake(holder);
        return target;
    }
    // The bob runs between heights 10 and 30, both raised by the shift of 5.
    VersusWiggleParameters Params{4.0f, 10.0f, 30.0f, 1.0f, 5.0f};
};

// The rocking leads by a quarter of a cycle: at the start the element is at its middle height but
// already at its widest angle.
TEST_F(VersusWiggleTest, TheElementBobsBetweenItsHeightsAndRocksAQuarterAhead) {
    struct Case {
        const char* Name;
        float Rotation;
        float Duration;
        float QuarterSeconds;
    };
    const std::vector<Case> cases = {
        {"a one-second cycle", 4.0f, 1.0f, 0.25f},
        {"no rotation: it only bobs", 0.0f, 1.0f, 0.25f},
        {"no duration: a 0.1 s cycle", 4.0f, 0.0f, 0.025f},
    };
    for (const auto& c : cases) {
        Params.Rotation = c.Rotation;
        Params.Duration = c.Duration;
        RectTransform& target = Make();
        // (10 + 30) / 2 + 5 = 25. The extremes checked below come from the same sum: 10 + 5 = 15
        // and 30 + 5 = 35.
        EXPECT_NEAR(target.AnchoredPosition().y, 25.0f, 0.01f) << c.Name << ": the middle height plus the shift";
        EXPECT_NEAR(target.LocalEulerAngles().z, c.Rotation, 0.01f) << c.Name;
        float lowest = 1e9f, highest = -1e9f, widest = 0.0f;
        // Three cycles, ten frames a quarter.
        for (int frame = 0; frame < 120; ++frame) {
            // The frame length scales with the cycle, so the 0.1 s case is sampled as finely as
            // the one-second case, and the turning points fall on sampled frames.
            Loop.Step(c.QuarterSeconds / 10);
            lowest = std::min(lowest, target.AnchoredPosition().y);
            highest = std::max(highest, target.AnchoredPosition().y);
            float z = target.LocalEulerAngles().z;
            // Euler angles are read as 0 to 360, so a tilt of -4 arrives as 356. Without this step
            // the widest angle would come out near 360.
            if (z > 180.0f) z -= 360.0f;
            widest = std::max(widest, std::abs(z));
        }
        EXPECT_NEAR(lowest, 15.0f, 0.2f) << c.Name;
        EXPECT_NEAR(highest, 35.0f, 0.2f) << c.Name;
        EXPECT_NEAR(widest, c.Rotation, 0.05f) << c.Name;
    }
}

class VersusParticipantsTest : public VersusViewsWorld {
protected:
    VersusParticipantsTest() {
        Params.SearchingDeltaTime = 0.5f;
        Params.SearchingDuration = 0.2f;
        Params.SearchingShowEasing = Line();
        Params.SearchingHideEasing = Line();
    }
    // The text is spliced into JSON as it is, so the caller supplies a complete literal with its
    // quotes, and a line break has to be written as the JSON escape.
    VersusParticipantsController& Make(const std::string& text) {
        auto& localization = Texts("{\"play/versus/searching-for-opponent\": " + text + "}");
        RectTransform& holder = Holder("Participants");
        auto& view = holder.GetGameObject().AddComponent<VersusParticipantsController>();
        Player = &MakeCard("Player", holder, true);
        // Must stay after the player's card: MakeCard overwrites Name, so the last card made is
        // the one whose name the tests read, here the opponent's.
        Opponent = &MakeCard("Opponent", holder, false);
        Label = &Child("Searching", holder).GetGameObject().AddComponent<Platform::Text>();
        Cancel = &Child("Cancel", holder).GetGameObject().AddComponent<Platform::Button>();
        view.SetParts({Player, Opponent, Label, Cancel});
        view.Construct(Params, localization);
        Wake(holder);
        return view;
    }
    VersusParticipantWidget& MakeCard(const std::string& name, RectTransform& parent, bool fromLeft) {
        RectTransform& rect = Child(name, parent);
        auto& card = rect.GetGameObject().AddComponent<VersusParticipantWidget>();
        Name = &Child("Name", rect).GetGameObject().AddComponent<Platform::Text>();
        // The last value tells the card which side it slides in from: true for the player on the
        // left, false for the opponent on the right.
        card.SetParts({&rect, Name, &Child("Ready", rect).GetGameObject().AddComponent<Platform::Text>(),
                       &Child("Avatar", rect).GetGameObject().AddComponent<Image>(),
                       &Child("Frame", rect).GetGameObject().AddComponent<Image>(), fromLeft});
        return card;
    }
    // The label of one searching text: it grows, its dots run 1, 2, 3, none, 1, and a second show at full
    // size stops them without starting another loop.
    void CheckSearchingDots(VersusParticipantsController& view, const std::string& fixed,
                            const std::string& dotted) {
        auto& loop = Loop;
        const auto scale = [&] { return Label->GetTransform().LocalScale().x; };
        // Shrunk at creation.
        loop.StepSeconds(0.25);
        EXPECT_FLOAT_EQ(scale(), 0.0f);
        view.SetSearching(true);
        loop.StepSeconds(0.1);
        EXPECT_GT(scale(), 0.0f);
        EXPECT_LT(scale(), 1.0f);
        loop.StepSeconds(0.12);
        EXPECT_FLOAT_EQ(scale(), 1.0f);
        EXPECT_EQ(Label->GetText(), "") << "no text before the first interval";
        std::vector<std::string> seen;
        // Read halfway between two steps of the dots.
        loop.StepSeconds(0.25);
        for (int step = 0; step < 5; ++step) {
            loop.StepSeconds(0.5);
            seen.push_back(Label->GetText());
        }
        const auto dots = [&](int n) { return fixed + "\n" + Core::Utils::StringUtils::WithDots(dotted, n); };
        EXPECT_EQ(seen, (std::vector<std::string>{dots(1), dots(2), dots(3), dots(0), dots(1)}));
        // Spelled out by hand, because the comparison above takes its expected text from the same
        // helper. The leading dot has zero alpha: it is invisible but balances the width of the
        // visible one, so the words do not shift as dots are added.
        EXPECT_EQ(seen[0], fixed + "\n<color=#ffffff00>.</color>" + dotted + ".");
        view.SetSearching(true);
        const std::string kept = Label->GetText();
        // Covers two intervals of 0.5 s, so a dot loop still running would have changed the text.
        loop.StepSeconds(1.2);
        EXPECT_EQ(Label->GetText(), kept);
        EXPECT_FLOAT_EQ(scale(), 1.0f);
        view.SetSearching(false);
        loop.StepSeconds(0.25);
        EXPECT_FLOAT_EQ(scale(), 0.0f);
    }
    float Scale() const { return Label->GetTransform().LocalScale().x; }
    float X(const VersusParticipantWidget& card) const {
        // A cast to a reference throws when the transform is of another type, so the test fails
        // there instead of reading through a null pointer.
        return dynamic_cast<const RectTransform&>(card.GetTransform()).AnchorMin().x;
    }

    VersusParticipantsParameters Params;
    VersusParticipantWidget* Player = nullptr;
    VersusParticipantWidget* Opponent = nullptr;
    Platform::Text* Label = nullptr;
    Platform::Text* Name = nullptr;
    Platform::Button* Cancel = nullptr;
};

TEST_F(VersusParticipantsTest, TheLabelOfTwoLinesDotsItsSecondLine) {
    // The first line stays fixed and the second gets the dots. Both are expected in capitals
    // although the source text is in mixed case.
    CheckSearchingDots(Make("\"Searching\\nan opponent\""), "SEARCHING", "AN OPPONENT");
}

TEST_F(VersusParticipantsTest, TheLabelOfOneLineDotsItAfterAnEmptyFirstLine) {
    // The fixed part is empty but its line break stays, so the dotted words still sit on the
    // second line.
    CheckSearchingDots(Make("\"Searching\""), "", "SEARCHING");
}

TEST_F(VersusParticipantsTest, CardsSlideFromTheirSideOnceAndAHideLeavesFromTheCentre) {
    auto& view = Make("\"Searching\"");
    // Hidden cards wait one parent width away, the player to the left and the opponent to the
    // right; 0 is the centre.
    EXPECT_FLOAT_EQ(X(*Player), -1.0f);
    EXPECT_FLOAT_EQ(X(*Opponent), 1.0f);
    view.ShowParticipant(true, true);
    view.ShowParticipant(false, true);
    Loop.StepSeconds(0.3);
    view.ShowParticipant(true, true);  // the same target: the slide goes on
    const float playerHalfway = X(*Player);
    EXPECT_GT(playerHalfway, -1.0f);
    EXPECT_LT(playerHalfway, 0.0f);
    EXPECT_GT(X(*Opponent), 0.0f);
    // The opponent's slide-in is cut: its hide starts from the centre.
    view.ShowParticipant(false, false);
    Loop.Step();
    EXPECT_GT(X(*Opponent), 0.0f);
    // One frame into the hide the card is almost at 0. Leaving from where the slide-in was cut
    // would not bring it so close.
    EXPECT_LT(X(*Opponent), 0.05f);
    Loop.StepSeconds(0.25);
    // The slide was still unfinished after 0.3 s, so one restarted by the repeated call could not
    // be done in the shorter time since then. Arriving here proves that it simply went on.
    EXPECT_FLOAT_EQ(X(*Player), 0.0f);
    Loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(*Opponent), 1.0f);
    // With the lower anchor at 0, this shows that the card spans the parent's full width.
    EXPECT_FLOAT_EQ(dynamic_cast<const RectTransform&>(Player->GetTransform()).AnchorMax().x, 1.0f);

    view.SetParticipant(false, "<b>Rook</b>", nullptr, nullptr);
    EXPECT_EQ(Name->GetText().find("<b>"), std::string::npos) << "a player's name is never markup";
    view.SetReady(true, true);
    // Switching the cancel button off also hides it, so both states are checked.
    view.SetCancelInteractable(false);
    EXPECT_FALSE(Cancel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cancel->Interactable());
}

}  // namespace
