/*
 * Checks that Instantiate copies an object tree with its component fields, and that handles into
 * the template's tree end up at the matching objects of the copy. Row offers its handles for
 * remapping, while Injected notes what it held when Awake and OnEnable ran. The order under test
 * is copy, then injection, then waking, with waking put off while the object is inactive.
 */
#include <gtest/gtest.h>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"

using namespace VMR::Platform;

namespace {

// A pooled row: its fields point at its own children and at one shared object outside it.
class Row : public Behaviour {
public:
    Handle<GameObject> Icon;
    Handle<Transform> Label;
    Handle<GameObject> Shared;
    std::vector<Handle<GameObject>> Slots;
    int Value = 0;
    // Copied like Value, so a copy counts on from the template's number and not from zero.
    int Awakened = 0;

protected:
    void Awake() override { ++Awakened; }
    // The map reaches the handles named here, so a new handle field needs an entry too. Plain
    // values such as Value come across without one.
    void RemapReferences(const ReferenceMap& map) override {
        map.RemapAll(Icon, Label, Shared);
        map.Remap(Slots);
    }
};

struct Greeter {
    std::string Text = "hello";
};

// Records whether its dependency was there when it woke.
class Injected : public Behaviour {
public:
    using InjectMethod = Deps<Greeter>;
    // Keeps just the address, so the Greeter must outlive later reads through it. The parameter
    // matches the type listed in Deps.
    void Construct(Greeter& greeter) { _greeter = &greeter; }
    std::string SeenAtAwake;
    std::string SeenAtEnable;

protected:
    // Stores the text seen at this moment, so an injection that came too late would still show as
    // "none".
    void Awake() override { SeenAtAwake = _greeter ? _greeter->Text : "none"; }
    void OnEnable() override { SeenAtEnable = _greeter ? _greeter->Text : "none"; }

private:
    Greeter* _greeter = nullptr;
};

class CloneFixture : public testing::Test {
protected:
    // Declared before engine, which is built from it and is destroyed first.
    TestLoop loop;
    Engine engine{loop.Loop()};
};

}  // namespace

TEST_F(CloneFixture, CopyPointsInsideReferencesAtItsOwnChildren) {
    GameObject& shared = GameObject::Create("Shared");
    GameObject& row = GameObject::Create("Row");
    GameObject& icon = GameObject::Create("Icon", row.GetTransform());
    // Label sits two levels below row, so remapping has to reach grandchildren as well as direct
    // children.
    GameObject& label = GameObject::Create("Label", icon.GetTransform());
    label.SetActive(false);
    row.GetTransform().SetLocalPosition({4, 5, 6});
    Row& component = row.AddComponent<Row>();
    component.Icon = icon;
    component.Label = label.GetTransform();
    component.Shared = shared;
    component.Slots = {icon, shared};
    component.Value = 7;

    GameObject& parent = GameObject::Create("List");
    // The offset tells local from world placement: the copy must keep local (4, 5, 6), whereas
    // holding its world position would make it (-96, 5, 6).
    parent.GetTransform().SetLocalPosition({100, 0, 0});
    // Given a component, Instantiate copies the whole object and returns the copy's matching
    // component.
    Row& copy = Instantiate(component, &parent.GetTransform());
    GameObject& copyObject = copy.GetGameObject();

    EXPECT_NE(&copy, &component);
    EXPECT_EQ(copyObject.Name(), "Row(Clone)");
    EXPECT_EQ(copyObject.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(copyObject.GetTransform().LocalPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(copy.Value, 7);
    EXPECT_EQ(copy.Awakened, 2);  // the count came over from the template, then the copy woke
    Transform* copyIcon = copyObject.GetTransform().Find("Icon");
    ASSERT_NE(copyIcon, nullptr);
    EXPECT_EQ(copy.Icon.Get(), &copyIcon->GetGameObject());
    EXPECT_EQ(copy.Label.Get(), copyIcon->Find("Label"));
    EXPECT_FALSE(copy.Label->GetGameObject().ActiveSelf());
    EXPECT_EQ(copy.Shared.Get(), &shared);
    ASSERT_EQ(copy.Slots.size(), 2u);
    EXPECT_EQ(copy.Slots[0].Get(), &copyIcon->GetGameObject());
    EXPECT_EQ(copy.Slots[1].Get(), &shared);
    // The template is untouched.
    EXPECT_EQ(component.Icon.Get(), &icon);
    EXPECT_EQ(row.GetTransform().ChildCount(), 1);

    // Destroying the template leaves the copy whole.
    DestroyImmediate(row);
    // A handle still aimed at the template's children would be false by now.
    EXPECT_TRUE(copy.Icon);
    EXPECT_TRUE(copy.Label);
}

TEST_F(CloneFixture, InjectingCopyGetsItsDependenciesBeforeItWakes) {
    DiContainer container;
    container.Bind<Greeter>().AsSingle();
    GameObject& prefab = GameObject::Create("Prefab");
    prefab.SetActive(false);
    GameObject& inner = GameObject::Create("Inner", prefab.GetTransform());
    inner.AddComponent<Injected>();
    // The template wakes here without a Greeter, so its own record already says "none" before it
    // is copied.
    prefab.SetActive(true);

    GameObject& plain = Instantiate(prefab);
    EXPECT_EQ(plain.GetComponentInChildren<Injected>()->SeenAtAwake, "none");

    // Injection has to fall between copying and Awake: any later and SeenAtAwake would be "none".
    GameObject& injected = engine.Instantiate(prefab, nullptr, &container);
    Injected* component = injected.GetComponentInChildren<Injected>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->SeenAtAwake, "hello");
    EXPECT_EQ(component->SeenAtEnable, "hello");
}

TEST_F(CloneFixture, InactiveTemplateGivesAnInactiveCopyThatWakesWhenActivated) {
    GameObject& prefab = GameObject::Create("Prefab");
    // Switched off before Row is added, which holds Awake back and keeps the count at 0.
    prefab.SetActive(false);
    Row& row = prefab.AddComponent<Row>();
    EXPECT_EQ(row.Awakened, 0);
    GameObject& copy = Instantiate(prefab);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.GetComponent<Row>()->Awakened, 0);
    // The delayed Awake raises the copy's count from 0 to 1, and the template's separate count
    // stays at 0.
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<Row>()->Awakened, 1);
    EXPECT_EQ(row.Awakened, 0);
}
