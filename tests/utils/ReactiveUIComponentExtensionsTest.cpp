/*
 * Checks the bindings that connect value streams to objects and components: pairing a value with
 * its predecessor, switching objects on and off, destroying them, and showing text or sprites.
 * Subjects push the values by hand, and the expectations read the state of the target directly.
 * Tests with game objects first set up an engine on a test loop, which they step after a
 * destruction before they look at its effect. Two of them then push another value to make sure
 * that a dead target does no harm.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Texture.h"
#include "platform/rx/Rx.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "utils/extensions/ReactiveUIComponentExtensions.h"

using namespace VMR::Platform;
using VMR::Core::Utils::Extensions::ReactiveUIComponentExtensions;

TEST(ReactiveUIComponentExtensions, PairWithPreviousStartsFromTheDefault) {
    Subject<int> numbers;
    std::vector<std::pair<int, int>> pairs;
    // The first value has no predecessor and is paired with a default-constructed one, so 1, 2, 3
    // becomes (0,1), (1,2), (2,3).
    auto subscription = ReactiveUIComponentExtensions::PairWithPrevious(numbers.AsObservable())
                            .Subscribe([&pairs](const std::pair<int, int>& p) { pairs.push_back(p); });
    for (int v : {1, 2, 3}) numbers.OnNext(v);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}}));

    // Each subscription keeps its own previous value.
    ReactiveProperty<std::string> word("a");
    std::vector<std::pair<std::string, std::string>> words;
    // The property replays "a" on subscribing, which forms the first pair with an empty string;
    // the later change to "b" then pairs with "a".
    auto wordSubscription = ReactiveUIComponentExtensions::PairWithPrevious(word.AsObservable())
                                .Subscribe([&words](const auto& p) { words.push_back(p); });
    word.SetValue("b");
    EXPECT_EQ(words, (std::vector<std::pair<std::string, std::string>>{{"", "a"}, {"a", "b"}}));
}

TEST(ReactiveUIComponentExtensions, SubscribeToActiveFollowsTheValueOrItsReverse) {
    TestLoop loop;
    Engine engine{loop.Loop()};
    auto& shown = GameObject::Create("shown");
    auto& hidden = GameObject::Create("hidden");
    Subject<bool> visible;
    auto direct = ReactiveUIComponentExtensions::SubscribeToActive(visible.AsObservable(), shown);
    // The last argument reverses the value, so one stream can drive two objects in opposite
    // states.
    auto reversed = ReactiveUIComponentExtensions::SubscribeToActive(visible.AsObservable(), hidden, true);

    visible.OnNext(true);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());
    visible.OnNext(false);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(hidden.ActiveSelf());

    // A destroyed target is no longer reached.
    Destroy(hidden);
    // The step comes between the destruction and the next value, so the binding is still
    // subscribed while its target is already gone.
    loop.Step();
    EXPECT_NO_THROW(visible.OnNext(true));
}

TEST(ReactiveUIComponentExtensions, SubscribeToDestroyOnlyOnAnAbsentValue) {
    TestLoop loop;
    Engine engine{loop.Loop()};
    auto& byPointer = GameObject::Create("pointer");
    auto& byOptional = GameObject::Create("optional");
    auto& byNumber = GameObject::Create("number");
    // Handles are taken while the objects exist, because a plain reference cannot be asked whether
    // its object is still alive.
    Handle<GameObject> pointerHandle(byPointer), optionalHandle(byOptional), numberHandle(byNumber);

    Subject<std::shared_ptr<int>> records;
    Subject<std::optional<int>> maybe;
    Subject<int> numbers;
    auto a = ReactiveUIComponentExtensions::SubscribeToDestroy(records.AsObservable(), byPointer);
    auto b = ReactiveUIComponentExtensions::SubscribeToDestroy(maybe.AsObservable(), byOptional);
    auto c = ReactiveUIComponentExtensions::SubscribeToDestroy(numbers.AsObservable(), byNumber);

    records.OnNext(std::make_shared<int>(1));
    maybe.OnNext(3);
    // Zero is an ordinary number and must not count as absent. A plain int has no absent state, so
    // this object survives to the end of the test.
    numbers.OnNext(0);
    loop.Step();
    EXPECT_TRUE(pointerHandle.IsAlive());
    EXPECT_TRUE(optionalHandle.IsAlive());

    // A null pointer and an empty optional both mean absent, and each destroys only the object
    // bound to its own stream.
    records.OnNext(nullptr);
    maybe.OnNext(std::nullopt);
    // Destruction is checked after a loop step, not straight after the value is published.
    loop.Step();
    EXPECT_FALSE(pointerHandle.IsAlive());
    EXPECT_FALSE(optionalHandle.IsAlive());
    EXPECT_TRUE(numberHandle.IsAlive());
}

TEST(ReactiveUIComponentExtensions, TextAndImageBindingsShowEachValue) {
    TestLoop loop;
    Engine engine{loop.Loop()};
    auto& label = GameObject::Create("label").AddComponent<Text>();
    auto& counter = GameObject::Create("counter").AddComponent<Text>();
    auto& icon = GameObject::Create("icon").AddComponent<Image>();

    Subject<std::string> names;
    Subject<int> amounts;
    Subject<std::shared_ptr<Sprite>> sprites;
    CompositeDisposable bindings;
    // Each subscription is added to the shared container, which holds all three bindings for the
    // length of the test.
    ReactiveUIComponentExtensions::SubscribeToText(names.AsObservable(), label).AddTo(bindings);
    ReactiveUIComponentExtensions::SubscribeToText(amounts.AsObservable(), counter).AddTo(bindings);
    ReactiveUIComponentExtensions::SubscribeToImage(sprites.AsObservable(), icon).AddTo(bindings);

    names.OnNext("Deck 1");
    // Numbers are written as plain digits without a group separator, so 1234 does not become
    // 1,234.
    amounts.OnNext(1234);
    EXPECT_EQ(label.GetText(), "Deck 1");
    EXPECT_EQ(counter.GetText(), "1234");
    amounts.OnNext(-5);
    EXPECT_EQ(counter.GetText(), "-5");

    auto gem = std::make_shared<Sprite>("icons/gem", nullptr, Rect(0.0f, 0.0f, 32.0f, 16.0f));
    sprites.OnNext(gem);
    EXPECT_EQ(icon.GetSprite(), gem);
    // A null sprite is a valid value and empties the image; it is not skipped, which would leave
    // the old icon showing.
    sprites.OnNext(nullptr);
    EXPECT_EQ(icon.GetSprite(), nullptr);

    // A destroyed label is no longer reached.
    Destroy(label.GetGameObject());
    // The label's object is destroyed while its binding remains in the container, so the next name
    // is published to a subscription without a target.
    loop.Step();
    EXPECT_NO_THROW(names.OnNext("gone"));
}
