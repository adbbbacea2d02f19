/*
 * Checks the service that holds the special attack slots of both sides, the ongoing input, the
 * animation flag and the blast, click and drag events. An initialise step fills a side's slots,
 * which are published together as one value: null or a set of three. Subscribing to one of these
 * properties delivers the current value at once, while the events deliver just what is sent later,
 * so recorded lists start with one entry or empty. Refused calls publish nothing and leave an
 * error line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "duel/client/models/protocol/actions/SpecialAttackAction.h"
#include "duel/scene/InitStepFixture.h"
#include "duel/scene/services/PlayBlastService.h"

namespace PlayBlastServiceTestSupport {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayBlastStateModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayBlastTriggerModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayBlastInput;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayBlastService;
using VMR::Core::Services::Duel::Models::Protocol::Actions::SpecialAttackAction;
using SA = VMR::DTO::TcgCommon::SpecialAttack;
using Slots = PlayBlastService::SlotsValue;
using InputValue = PlayBlastService::InputValue;
namespace Blasts = VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts;

// A slot as a test reads it: name, level, count and availability.
struct Slot {
    SA Name;
    int32_t Level;
    int32_t Count;
    // Absent is a third state beside true and false; a slot without a blast starts with it.
    std::optional<bool> IsAvailable;
    bool operator==(const Slot&) const = default;
};

Slot SlotOf(const PlayBlastStateModel& slot) {
    return {slot.Name, slot.Level, slot.Count, slot.IsAvailable};
}

std::vector<Slot> SlotsOf(const Slots& slots) {
    // A null set becomes an empty vector, which cannot be confused with three empty slots.
    if (!slots)
        return {};
    return {SlotOf(slots->First), SlotOf(slots->Second), SlotOf(slots->Third)};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Slot's namespace. It
// makes a failed comparison print readable slots, with the attack as its number.
void PrintTo(const Slot& slot, std::ostream* out) {
    *out << "(" << static_cast<int>(slot.Name) << ", " << slot.Level << ", " << slot.Count << ", "
         << (slot.IsAvailable ? (*slot.IsAvailable ? "true" : "false") : "absent") << ")";
}

class PlayBlastServiceTest : public ::testing::Test {
protected:
    // Start runs in the initialiser list because Service is a reference; Scene therefore has to be
    // declared before it.
    PlayBlastServiceTest() : Service(Scene.Start<PlayBlastService>()) {
        // Subscribing records the current null at once, so both lists hold one entry before a test
        // sends anything.
        Subscriptions.Add(
            Service.Player().Subscribe([this](const Slots& slots) { Player.push_back(slots); }));
        Subscriptions.Add(
            Service.Opponent().Subscribe([this](const Slots& slots) { Opponent.push_back(slots); }));
    }

    InitStepFixture::SceneFixture Scene;
    PlayBlastService& Service;
    VMR::Platform::CompositeDisposable Subscriptions;
    std::vector<Slots> Player;
    std::vector<Slots> Opponent;
};

TEST_F(PlayBlastServiceTest, TheInitialiseStepFillsThreeSlotsOfASideWithBlastsAndLeavesASideWithoutAsItWas) {
    Scene.Send(
        {.Player = InitStepFixture::Side{.Blasts = std::vector{InitStepFixture::Blast(SA::SA_FIREBALL, 2, 3),
                                                               InitStepFixture::Blast(SA::SA_HACK, 1, 1)}},
         .Opponent = InitStepFixture::Side{.Blasts = std::vector<VMR::DTO::TcgGame::FSpecialAttackLevel>{}}});
    // The null from subscribing and the set from the step.
    ASSERT_EQ(Player.size(), 2u);
    // Two blasts fill the first two slots; the third gets SA_NONE with level and count 0 and no
    // availability, so a set always has three slots.
    EXPECT_EQ(SlotsOf(Player.back()), (std::vector<Slot>{{SA::SA_FIREBALL, 2, 3, true},
                                                         {SA::SA_HACK, 1, 1, true},
                                                         {SA::SA_NONE, 0, 0, std::nullopt}}));
    // An empty list leaves the side at null and publishes nothing, so only the entry from
    // subscribing is there.
    EXPECT_EQ(Opponent, (std::vector<Slots>{nullptr}));

    // More than three blasts: the fourth has no slot. A step whose opponent sends no list keeps none.
    Scene.Send(
        {.Player =
             InitStepFixture::Side{.Blasts = std::vector{InitStepFixture::Blast(SA::SA_DRONE_COMMAND, 1, 1),
                                                         InitStepFixture::Blast(SA::SA_HACK, 2, 2),
                                                         InitStepFixture::Blast(SA::SA_DRAW_OF_FATE, 3, 3),
                                                         InitStepFixture::Blast(SA::SA_FIREBALL, 1, 4)}},
         .Opponent = InitStepFixture::Side{}});
    ASSERT_EQ(Player.size(), 3u);
    EXPECT_EQ(SlotsOf(Player.back()), (std::vector<Slot>{{SA::SA_DRONE_COMMAND, 1, 1, true},
                                                         {SA::SA_HACK, 2, 2, true},
                                                         {SA::SA_DRAW_OF_FATE, 3, 3, true}}));
    // An absent list has the same effect as the empty one before: no further value for the
    // opponent.
    EXPECT_EQ(Opponent.size(), 1u);

    // The first argument picks the side, false being the opponent. With no set to change, the call
    // is refused with an error line.
    Service.SetCount(false, 0, 1);
    EXPECT_EQ(Scene.Errors("PlayBlastService"),
              (std::vector<std::string>{"Property for opponent has a null value, can't update count!"}));
    EXPECT_EQ(Opponent.size(), 1u);
}

TEST_F(PlayBlastServiceTest, CountAndAvailabilityUpdatesChangeOneSlotOrAreRefusedWithTheirLine) {
    struct Case {
        std::string Name;
        std::function<void(PlayBlastService&)> Update;
        // The three slots after the update; empty: refused, nothing published.
        std::vector<Slot> Slots;
        // The line without its service prefix. It is compared for refused cases only and stays
        // empty for the others.
        std::string Error;
    };
    // These three slots mirror the step sent in each round below, so a case spells out just the
    // slot it changes.
    const Slot fireball{SA::SA_FIREBALL, 2, 3, true};
    const Slot hack{SA::SA_HACK, 1, 1, true};
    const Slot empty{SA::SA_NONE, 0, 0, std::nullopt};
    // The rules behind the cases: a count of 0 turns availability from true to false but leaves an
    // absent one absent, a higher count does not touch it, and SetAvailable ignores the count, so
    // even an empty slot can become available. Valid indices are 0 to 2; both -1 and 3 are
    // refused.
    const std::vector<Case> cases{
        {"count 0 on an available slot makes it unavailable",
         [](auto& s) { s.SetCount(true, 1, 0); },
         {fireball, {SA::SA_HACK, 1, 0, false}, empty},
         ""},
        {"count 0 on an empty slot keeps its availability absent",
         [](auto& s) { s.SetCount(true, 2, 0); },
         {fireball, hack, empty},
         ""},
        {"a count above 0 keeps the availability",
         [](auto& s) { s.SetCount(true, 0, 5); },
         {{SA::SA_FIREBALL, 2, 5, true}, hack, empty},
         ""},
        {"availability false",
         [](auto& s) { s.SetAvailable(true, 0, false); },
         {{SA::SA_FIREBALL, 2, 3, false}, hack, empty},
         ""},
        {"availability on an empty slot",
         [](auto& s) { s.SetAvailable(true, 2, true); },
         {fireball, hack, {SA::SA_NONE, 0, 0, true}},
         ""},
        {"availability made absent",
         [](auto& s) { s.SetAvailable(true, 1, std::nullopt); },
         {fireball, {SA::SA_HACK, 1, 1, std::nullopt}, empty},
         ""},
        {"availability at index 3",
         [](auto& s) { s.SetAvailable(true, 3, false); },
         {},
         "Didn't find according blast at 3 to update availability!"},
        {"count at index 3",
         [](auto& s) { s.SetCount(true, 3, 0); },
         {},
         "Didn't find according blast at 3 to update count!"},
        {"count at index -1",
         [](auto& s) { s.SetCount(true, -1, 0); },
         {},
         "Didn't find according blast at -1 to update count!"},
        {"availability of a side without blasts",
         [](auto& s) { s.SetAvailable(false, 0, true); },
         {},
         "Property for opponent has a null value, can't update availability!"},
    };
    for (const auto& testCase : cases) {
        // Every case gets its own scene, so neither changed slots nor error lines carry over to
        // the next.
        InitStepFixture::SceneFixture scene;
        auto& service = scene.Start<PlayBlastService>();
        // The opponent is left out on purpose of the last case, which needs a side whose value is
        // still null.
        scene.Send({.Player = InitStepFixture::Side{
                        .Blasts = std::vector{InitStepFixture::Blast(SA::SA_FIREBALL, 2, 3),
                                              InitStepFixture::Blast(SA::SA_HACK, 1, 1)}}});
        std::vector<Slots> published;
        auto subscription =
            service.Player().Subscribe([&](const Slots& slots) { published.push_back(slots); });
        // Subscribing after the step delivers the present set. It is kept for comparison and then
        // cleared, so that published holds the effect of the update alone.
        const Slots before = published.back();
        published.clear();

        testCase.Update(service);

        if (testCase.Slots.empty()) {
            EXPECT_TRUE(published.empty()) << testCase.Name;
            // A refused update leaves the property with the same set as before, not a rebuilt one.
            EXPECT_EQ(service.Player().Value(), before) << testCase.Name;
            EXPECT_EQ(scene.Errors("PlayBlastService"), (std::vector<std::string>{testCase.Error}))
                << testCase.Name;
        } else {
            // Exactly one value per accepted update, even when nothing changes: setting the empty
            // slot's count to 0 again still publishes a set with equal contents.
            ASSERT_EQ(published.size(), 1u) << testCase.Name;
            EXPECT_EQ(SlotsOf(published[0]), testCase.Slots) << testCase.Name;
            EXPECT_TRUE(scene.Errors("PlayBlastService").empty()) << testCase.Name;
        }
        // The callback refers to published, which is destroyed before the scene, so the
        // subscription must end first.
        subscription.Dispose();
    }
}

TEST_F(PlayBlastServiceTest, TheOngoingInputIsComparedByIdentityAndTheAnimationFlagByValue) {
    std::vector<InputValue> inputs;
    std::vector<bool> animating;
    Subscriptions.Add(
        Service.OngoingInput().Subscribe([&](const InputValue& input) { inputs.push_back(input); }));
    Subscriptions.Add(Service.IsAnimating().Subscribe([&](bool value) { animating.push_back(value); }));

    const auto fireball = std::make_shared<const PlayBlastInput>(SA::SA_FIREBALL, 2);
    // Same attack and level as the first input but a separate object, which is what tells identity
    // from equality.
    const auto sameBlast = std::make_shared<const PlayBlastInput>(SA::SA_FIREBALL, 2);
    Service.SetInputOngoing(fireball);
    EXPECT_TRUE(Service.IsInputOngoing());
    // The same pointer again publishes nothing, whereas the equal but separate object that follows
    // does. With the initial null and the final one, four values are recorded.
    Service.SetInputOngoing(fireball);
    Service.SetInputOngoing(sameBlast);
    Service.SetInputOngoing(nullptr);
    EXPECT_FALSE(Service.IsInputOngoing());
    EXPECT_EQ(inputs, (std::vector<InputValue>{nullptr, fireball, sameBlast, nullptr}));

    // The flag is already false, so this is not published, and neither is the second true. Four
    // calls add two values to the initial false.
    Service.SetAnimating(false);
    Service.SetAnimating(true);
    Service.SetAnimating(true);
    Service.SetAnimating(false);
    EXPECT_EQ(animating, (std::vector<bool>{false, true, false}));
}

TEST_F(PlayBlastServiceTest, BlastClickAndDragEventsCarryWhatTheyWereGiven) {
    std::vector<PlayBlastService::BlastValue> blasts;
    std::vector<InputValue> clicks;
    std::vector<std::pair<VMR::Core::UI::DragEvent, InputValue>> drags;
    // Events do not replay a value on subscribing, so these lists start empty.
    Subscriptions.Add(Service.BlastEvent().Subscribe([&](const auto& blast) { blasts.push_back(blast); }));
    Subscriptions.Add(Service.ClickEvent().Subscribe([&](const auto& input) { clicks.push_back(input); }));
    Subscriptions.Add(Service.DragEvent().Subscribe([&](const auto& drag) { drags.push_back(drag); }));

    // The arguments are side, level, current phase and last phase, as the checks below read them
    // back. No attack name is passed; the trigger model derives SA_GRAVITATIONAL_WAVE from the
    // payload's type.
    const SpecialAttackAction wave(
        false, 2, 1, 3,
        Blasts::WavePayload(VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates(1, 3), std::nullopt),
        VMR::Core::Services::Duel::MessageSource::WebSocket);
    const auto blast = std::make_shared<const PlayBlastTriggerModel>(wave);
    Service.Trigger(blast);
    // A null blast is not passed on to subscribers but logged, so one entry remains.
    Service.Trigger(nullptr);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0], blast);
    EXPECT_FALSE(blast->IsPlayers);
    EXPECT_EQ(blast->Name, SA::SA_GRAVITATIONAL_WAVE);
    EXPECT_EQ(blast->Level, 2);
    EXPECT_EQ(blast->CurrentPhase, 1);
    EXPECT_EQ(blast->MaxPhase, 3);
    ASSERT_TRUE(blast->Wave);
    EXPECT_EQ(blast->Wave->Coordinates, VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates(1, 3));
    // Just the payload belonging to the attack is set, so a reader can tell the kind of blast by
    // which one is present.
    EXPECT_FALSE(blast->Fireball || blast->Hack || blast->Drone || blast->DrawOfFate);
    EXPECT_EQ(Scene.Errors("PlayBlastService"), (std::vector<std::string>{"Cannot trigger a null blast!"}));

    const auto input = std::make_shared<const PlayBlastInput>(SA::SA_HACK, 1);
    // The drag carries its phase and two points, which must arrive unchanged and paired with the
    // input they belong to.
    const VMR::Core::UI::DragEvent drag{VMR::Core::UI::DragPhase::Dragging, {2, 1}, {100, 40}};
    Service.Click(input);
    Service.Drag(drag, input);
    EXPECT_EQ(clicks, (std::vector<InputValue>{input}));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].first, drag);
    EXPECT_EQ(drags[0].second, input);
}

}  // namespace PlayBlastServiceTestSupport
