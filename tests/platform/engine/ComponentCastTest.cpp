#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

using namespace VMR::Platform;

namespace {

// A second base with state of its own, so it lies away from the object's start.
class Extra {
public:
    virtual ~Extra() = default;
    int Value = 7;
};
class Tagged : public Component, public Extra {};
class TaggedMore : public Tagged {};

// Kinds of component of their own type each, as a screen's many controllers are.
template <int N>
class Kind : public Component {};

template <int First, int... N>
void AddKinds(GameObject& object, std::vector<Component*>& parts, std::integer_sequence<int, N...>) {
    (parts.push_back(&object.AddComponent<Kind<First + N>>()), ...);
}

class ComponentCastTest : public testing::Test {
protected:
    TestLoop loop;
    Engine engine{loop.Loop()};
};

template <class T>
void ExpectSameAsDynamicCast(Component* component, const std::string& what) {
    // The first cast fills the type's slot, the second reads it; both must agree with dynamic_cast.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ComponentCast<T>(component), dynamic_cast<T*>(component)) << what << " round " << round;
        const Component* constant = component;
        EXPECT_EQ(ComponentCast<const T>(constant), dynamic_cast<const T*>(constant)) << what << " round " << round;
    }
}

TEST_F(ComponentCastTest, AgreesWithDynamicCastForEveryPairOfTypes) {
    GameObject& object = GameObject::Create("Parts");
    Component* parts[] = {&object.AddComponent<Image>(),  &object.AddComponent<RawImage>(),
                          &object.AddComponent<Text>(),   &object.AddComponent<Mask>(),
                          &object.AddComponent<CanvasGroup>(), &object.AddComponent<Tagged>(),
                          &object.AddComponent<TaggedMore>()};
    // Asked in turns, so every target type sees every component type, each once fresh and once remembered.
    for (int pass = 0; pass < 2; ++pass) {
        for (Component* part : parts) {
            const std::string what = typeid(*part).name();
            ExpectSameAsDynamicCast<Graphic>(part, what + " as Graphic");
            ExpectSameAsDynamicCast<Text>(part, what + " as Text");
            ExpectSameAsDynamicCast<Image>(part, what + " as Image");
            ExpectSameAsDynamicCast<ICanvasRaycastFilter>(part, what + " as raycast filter");
            ExpectSameAsDynamicCast<ILayoutElement>(part, what + " as layout element");
            ExpectSameAsDynamicCast<Extra>(part, what + " as Extra");
            ExpectSameAsDynamicCast<Tagged>(part, what + " as Tagged");
        }
    }
    Component* none = nullptr;
    EXPECT_EQ(ComponentCast<Graphic>(none), nullptr);
}

TEST_F(ComponentCastTest, ASecondBaseIsReachedAtItsOwnPlaceInEachObject) {
    GameObject& object = GameObject::Create("Tags");
    Tagged& first = object.AddComponent<Tagged>();
    Tagged& second = object.AddComponent<Tagged>();
    second.Value = 9;
    Component* a = &first;
    Component* b = &second;
    ASSERT_NE(static_cast<void*>(ComponentCast<Extra>(a)), static_cast<void*>(a));
    EXPECT_EQ(ComponentCast<Extra>(a)->Value, 7);
    EXPECT_EQ(ComponentCast<Extra>(b)->Value, 9);
    EXPECT_EQ(FindComponent<Extra>(object), static_cast<Extra*>(&first));
    EXPECT_EQ(FindComponent<Graphic>(object), nullptr);
}

// The walks down a subtree and up to the root read their casts from the same memory: each object's second
// base is found at its own place, whichever object filled the type's slot first.
TEST_F(ComponentCastTest, TheTreeWalksFindASecondBaseInEveryObject) {
    GameObject& root = GameObject::Create("Root");
    Tagged& onRoot = root.AddComponent<Tagged>();
    GameObject& child = GameObject::Create("Child", root.GetTransform());
    child.AddComponent<Image>();
    TaggedMore& onChild = child.AddComponent<TaggedMore>();
    onChild.Value = 8;
    GameObject& grandChild = GameObject::Create("GrandChild", child.GetTransform());
    Text& text = grandChild.AddComponent<Text>();
    grandChild.AddComponent<Tagged>().Value = 9;

    std::vector<int> values;
    for (Extra* extra : root.GetComponentsInChildren<Extra>()) values.push_back(extra->Value);
    EXPECT_EQ(values, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(child.GetComponentInChildren<Extra>(), static_cast<Extra*>(&onChild));
    EXPECT_EQ(grandChild.GetComponentInParent<TaggedMore>(), &onChild);
    EXPECT_EQ(grandChild.GetComponentInParent<ILayoutElement>(), static_cast<ILayoutElement*>(&text));
    values.clear();
    for (Extra* extra : grandChild.GetComponentsInParent<Extra>()) values.push_back(extra->Value);
    EXPECT_EQ(values, (std::vector<int>{9, 8, 7}));
    EXPECT_EQ(root.GetComponentsInChildren<Graphic>().size(), 2u);
    EXPECT_EQ(child.GetComponentInParent<Text>(), nullptr);
    EXPECT_EQ(onRoot.GetComponentInChildren<Mask>(), nullptr);
}

// A walk that meets hundreds of component types casts each by dynamic_cast once; every later cast of
// them reads what it remembered, in whatever order they come.
TEST_F(ComponentCastTest, ManyTypesAreEachCastOnce) {
    GameObject& object = GameObject::Create("Many");
    std::vector<Component*> parts;
    AddKinds<0>(object, parts, std::make_integer_sequence<int, 150>{});
    AddKinds<150>(object, parts, std::make_integer_sequence<int, 150>{});
    parts.push_back(&object.AddComponent<Image>());
    parts.push_back(&object.AddComponent<Text>());
    for (Component* part : parts) ComponentCast<const Graphic>(part);
    const uint64_t first = ComponentCastDetail::Table::Casts();
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < parts.size(); ++i) {
            Component* part = parts[pass == 1 ? parts.size() - 1 - i : i];
            EXPECT_EQ(ComponentCast<const Graphic>(part), dynamic_cast<const Graphic*>(part));
        }
    }
    EXPECT_EQ(ComponentCastDetail::Table::Casts(), first);
    EXPECT_EQ(FindComponent<Image>(object), parts[300]);
}

}  // namespace
