/*
 * Drives the engine's object model through a loop stepped by hand and checks the order of
 * lifecycle calls, the moment destroyed objects go, what handles read afterwards and what
 * component look-ups return. Small behaviours write entries such as "A.Awake" into a journal or
 * act on other objects from inside a callback, and the tests compare that journal with an exact
 * sequence. GameObject::Create takes no engine, yet its objects count in the engine the test has
 * made, so the engine must exist first. Activation and enabling call back at once, while Start,
 * updates and deferred destruction wait for a loop step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"

using namespace VMR::Platform;

namespace {

using Journal = std::vector<std::string>;

// Writes every lifecycle call it gets, tagged with its object's name.
class Recorder : public Behaviour {
public:
    // Null until a test sets it, so calls that arrive earlier leave no entry. That covers the
    // Awake and OnEnable made inside AddComponent on an active object.
    Journal* Log = nullptr;
    // Runs after the "Update" entry is written, so whatever it triggers is journalled behind that
    // entry.
    std::function<void(Recorder&)> OnUpdate;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        if (OnUpdate) OnUpdate(*this);
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    // One journal serves several objects, so the name in front is what lets a test check the order
    // between them.
    void Write(const char* what) {
        if (Log) Log->push_back(Name() + "." + what);
    }
};

// Has no callbacks; it is there to be found by look-ups and pointed at by handles.
class Marker : public Component {};

// Makes a copy of its prefab under itself as it wakes.
class Spawner : public Behaviour {
public:
    Handle<GameObject> Prefab;

protected:
    void Awake() override {
        if (Prefab) Instantiate(*Prefab, &GetTransform());
    }
};

// Switches its target off as it wakes, and says when it wakes and is enabled.
class Switcher : public Behaviour {
public:
    Handle<GameObject> Target;
    // Used without a null test, unlike the recorder's: it must be set before the object first
    // wakes, which the test ensures by adding the component under an inactive parent.
    Journal* Log = nullptr;

protected:
    void Awake() override {
        // Written before the target goes off, so the entry is there even when the target is this
        // object or one above it.
        Log->push_back(Name() + ".Awake");
        if (Target) Target->SetActive(false);
    }
    void OnEnable() override { Log->push_back(Name() + ".OnEnable"); }
};

// Activates its target as it is enabled: a walk of activation started from inside another.
class Activator : public Behaviour {
public:
    Handle<GameObject> Target;

protected:
    void OnEnable() override {
        if (Target) Target->SetActive(true);
    }
};

class EngineFixture : public testing::Test {
protected:
    // The journal is connected after AddComponent returns. On an inactive object, or while a hold
    // is open, waking comes later and Awake and OnEnable are recorded; on an active object they
    // have already passed.
    Recorder& AddRecorder(GameObject& object) {
        auto& recorder = object.AddComponent<Recorder>();
        recorder.Log = &journal;
        return recorder;
    }
    // Components added after AddComponent miss the calls made inside it; this adds with the journal set.
    template <class F>
    Recorder& AddRecorderWith(GameObject& object, F&& configure) {
        // Switching off first delays waking until the journal and the caller's hook are in place.
        object.SetActive(false);
        auto& recorder = object.AddComponent<Recorder>();
        recorder.Log = &journal;
        configure(recorder);
        // Awake and OnEnable run inside this call. The object ends up active whatever it was
        // before.
        object.SetActive(true);
        return recorder;
    }

    Journal journal;  // outlives the engine, whose shutdown still reports OnDisable / OnDestroy
    TestLoop loop;
    // Built on the loop, so it is declared after it and destroyed before it.
    Engine engine{loop.Loop()};
};

// Freed when it is destroyed, not later: writes its object's name as it goes.
class FreeWatch : public Component {
public:
    Journal* Freed = nullptr;
    // Writing from the destructor shows that the component itself is gone, which an OnDestroy
    // entry would not. It needs the object's name to be still readable while its components are
    // being freed.
    ~FreeWatch() override {
        if (Freed) Freed->push_back(Name());
    }
};

// The engine owns its objects in a list it closes up on every destruction: each destroyed object is freed
// then and there, whichever place in the list it took and whatever moved into it before.
TEST(EngineOwnership, EachDestroyedObjectIsFreedAtOnceWhateverItsPlace) {
    struct Case {
        const char* Name;
        // Indices into the five objects in creation order. Each index must appear once, since the
        // checks below expect all five pairs to be gone at the end.
        std::vector<int> Order;
    };
    const Case cases[] = {
        {"newest first", {4, 3, 2, 1, 0}},
        {"oldest first", {0, 1, 2, 3, 4}},
        {"the last one moved, then destroyed", {1, 4, 0, 3, 2}},
        {"from the middle out", {2, 1, 3, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TestLoop loop;
        Engine engine(loop.Loop());
        // Counts are compared with this value, so the test does not depend on how many objects a
        // new engine starts with.
        const size_t baseline = engine.ObjectCount();
        Journal freed;
        std::vector<Handle<GameObject>> objects;
        for (int i = 0; i < 5; ++i) {
            GameObject& object = GameObject::Create("O" + std::to_string(i));
            // Each with a child, which goes with it.
            GameObject& child = GameObject::Create("O" + std::to_string(i) + " child", object.GetTransform());
            object.AddComponent<FreeWatch>().Freed = &freed;
            child.AddComponent<FreeWatch>().Freed = &freed;
            // Handles rather than pointers, because they are tested again after their targets are
            // gone.
            objects.emplace_back(&object);
        }
        ASSERT_EQ(engine.ObjectCount(), baseline + 10);
        size_t left = 10;
        for (int index : c.Order) {
            const std::string name = "O" + std::to_string(index);
            DestroyImmediate(*objects[static_cast<size_t>(index)]);
            // The object and its child leave together, so the count falls by two each time.
            left -= 2;
            EXPECT_EQ(engine.ObjectCount(), baseline + left);
            ASSERT_GE(freed.size(), 2u);
            // The child is freed before its parent: destroying index 1 leaves "O1 child" and then
            // "O1" at the end of the list.
            EXPECT_EQ(freed[freed.size() - 2], name + " child");
            EXPECT_EQ(freed.back(), name);
            for (size_t i = 0; i < objects.size(); ++i) {
                // An object is gone when its place in the order is at or before the current one.
                // With the order 1, 4, 0, 3, 2 and index 4 just destroyed, places 0 and 1 are
                // done, so O1 and O4 read empty and O0, O3 and O2 still hold.
                const bool gone = std::find(c.Order.begin(), c.Order.end(), static_cast<int>(i)) <=
                                  std::find(c.Order.begin(), c.Order.end(), index);
                EXPECT_EQ(static_cast<bool>(objects[i]), !gone) << "O" << i;
            }
        }
        // Ten entries for ten objects: none was freed twice.
        EXPECT_EQ(freed.size(), 10u);
    }
}

}  // namespace

TEST_F(EngineFixture, LifecycleRunsAwakeEnableStartThenUpdates) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    Recorder& recorder = AddRecorder(object);
    EXPECT_TRUE(journal.empty());  // an inactive object does not wake its components
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
    loop.Step();
    loop.Step();
    // Start appears once, ahead of the first Update and in the same frame; the second step adds
    // just an update pair.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update",
                                "A.LateUpdate"}));
    journal.clear();
    // The callbacks for disabling and enabling come from SetEnabled itself. The step between them
    // adds nothing, and enabling again does not repeat Start.
    recorder.SetEnabled(false);
    loop.Step();
    recorder.SetEnabled(true);
    loop.Step();
    // Takes effect at the end of the next step, so the journal is unchanged here and the object
    // still gets one full update before OnDisable and OnDestroy.
    Destroy(object);
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
    loop.Step();
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate", "A.Update",
                                "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(EngineFixture, DisabledComponentWakesButNeitherEnablesNorStarts) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    Recorder& recorder = AddRecorder(object);
    // Set while the object is still inactive, so the component is already disabled when the
    // activation wakes it.
    recorder.SetEnabled(false);
    object.SetActive(true);
    loop.StepFrames(2);
    EXPECT_EQ(journal, (Journal{"A.Awake"}));
    // Supplies the calls that were held back: OnEnable, then Start before the first Update. Awake
    // is not repeated.
    recorder.SetEnabled(true);
    loop.Step();
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(EngineFixture, DeactivatingAParentDisablesTheWholeSubtree) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", parent.GetTransform());
    AddRecorder(child);
    loop.Step();
    // Drops the Start and update entries of the first frame, so that just the effects of the
    // parent's switch remain.
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched, which is why switching the parent on is enough to bring
    // it back.
    EXPECT_TRUE(child.ActiveSelf());
    // A frame spent inactive; an update reaching the child here would show up between the two
    // expected entries.
    loop.Step();
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"C.OnDisable", "C.OnEnable"}));
}

TEST_F(EngineFixture, AnAwakeThatSwitchesItsChainOffLeavesItDisabledUntilSwitchedOnAgain) {
    // The switch is the object itself, its parent or the parent's parent.
    for (int up = 0; up < 3; ++up) {
        journal.clear();
        GameObject& top = GameObject::Create("Top");
        // Keeps the whole chain asleep until the switcher has its target and journal.
        top.SetActive(false);
        GameObject& middle = GameObject::Create("Middle", top.GetTransform());
        GameObject& object = GameObject::Create("A", middle.GetTransform());
        GameObject* chain[] = {&object, &middle, &top};
        auto& switcher = object.AddComponent<Switcher>();
        switcher.Target = *chain[up];
        switcher.Log = &journal;
        // The walk wakes the switcher, whose Awake turns off a link of the chain the walk is still
        // inside. OnEnable must then be withheld, even though the activation began with everything
        // on.
        top.SetActive(true);
        EXPECT_EQ(journal, (Journal{"A.Awake"})) << "switched off " << up << " up";
        // Switching the same link on again gives the missing OnEnable without a second Awake.
        chain[up]->SetActive(true);
        EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"})) << "switched off " << up << " up";
    }
}

TEST_F(EngineFixture, AnActivationFromAnEnableCallbackRunsWholeInsideTheOuterOne) {
    GameObject& outer = GameObject::Create("Outer");
    outer.SetActive(false);
    GameObject& target = GameObject::Create("Target");
    target.SetActive(false);
    // More below the inner walk's start than the outer's, so lists shared between the two would move.
    Journal inner;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "T" + std::to_string(i);
        AddRecorder(GameObject::Create(name, target.GetTransform()));
        // Each object is woken and enabled before the next one is touched, so its two entries
        // stand together.
        inner.insert(inner.end(), {name + ".Awake", name + ".OnEnable"});
    }
    AddRecorder(GameObject::Create("First", outer.GetTransform()));
    GameObject& switcher = GameObject::Create("Switch", outer.GetTransform());
    // Added before the recorder on the same object, so its OnEnable runs the inner walk before
    // "Switch.Awake" is written. Swapping these two lines would change the expected order.
    switcher.AddComponent<Activator>().Target = target;
    AddRecorder(switcher);
    for (const char* name : {"Second", "Third"}) AddRecorder(GameObject::Create(name, outer.GetTransform()));

    outer.SetActive(true);
    Journal expected{"First.Awake", "First.OnEnable"};
    expected.insert(expected.end(), inner.begin(), inner.end());
    expected.insert(expected.end(), {"Switch.Awake", "Switch.OnEnable", "Second.Awake", "Second.OnEnable",
                                     "Third.Awake", "Third.OnEnable"});
    EXPECT_EQ(journal, expected);

    journal.clear();
    outer.SetActive(false);
    EXPECT_EQ(journal, (Journal{"First.OnDisable", "Switch.OnDisable", "Second.OnDisable", "Third.OnDisable"}));
    // The target is not below the outer object, so it stays active when that one is switched off;
    // child 39 is the last one made.
    EXPECT_TRUE(target.GetTransform().GetChild(39).GetGameObject().ActiveInHierarchy());
}

TEST_F(EngineFixture, DestroyDuringUpdateKeepsTheObjectUntilTheEndOfTheFrame) {
    GameObject& victim = GameObject::Create("Victim");
    GameObject& child = GameObject::Create("Child", victim.GetTransform());
    Handle<GameObject> victimHandle(victim);
    Handle<GameObject> childHandle(child);
    Handle<Recorder> recorder(AddRecorder(child));
    bool destroyedEvent = false;
    auto subscription = victim.OnDestroyAsObservable().Subscribe([&](const Unit&) { destroyedEvent = true; });
    // Taken while the child is alive, so that cancellation can still be read once it is gone.
    const CancellationToken token = child.DestroyCancellationToken();

    GameObject& killer = GameObject::Create("Killer");
    bool reachableInLateUpdate = false;
    AddRecorderWith(killer, [&](Recorder& r) {
        r.OnUpdate = [&](Recorder& self) {
            if (victimHandle) Destroy(*victimHandle);
            self.OnUpdate = nullptr;
        };
    });
    // Looks at the objects later in the same frame, after the killer's Update has asked for the
    // destruction but before it is carried out.
    const auto hook = loop.Loop().AddHook(LoopStage::LateUpdate, 50, [&] {
        reachableInLateUpdate = victimHandle && childHandle && victimHandle->IsDestroyPending();
    });
    const size_t before = engine.ObjectCount();
    loop.Step();
    // The hook captures locals of this test by reference, so it must not stay in the loop.
    loop.Loop().RemoveHook(hook);

    EXPECT_TRUE(reachableInLateUpdate);
    EXPECT_FALSE(victimHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(victimHandle.Get(), nullptr);
    // An empty handle gives null from Get but throws when dereferenced with the arrow.
    EXPECT_THROW((void)victimHandle->Name(), std::logic_error);
    EXPECT_TRUE(destroyedEvent);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(engine.ObjectCount(), before - 2);
    // The child still got its full lifecycle in that frame, then its disable and destroy.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Child.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Child.LateUpdate"), 1);
}

TEST_F(EngineFixture, DestroyImmediateAndComponentDestroy) {
    GameObject& object = GameObject::Create("A");
    Handle<Recorder> recorder(AddRecorder(object));
    Handle<Marker> marker(object.AddComponent<Marker>());
    // Destroys one component at the end of the frame; the object and its marker stay.
    Destroy(*recorder);
    EXPECT_TRUE(recorder);
    loop.Step();
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(marker);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "A.OnDestroy");

    Handle<GameObject> handle(object);
    // Needs no step: the handles to the object and to its remaining component read empty straight
    // away.
    DestroyImmediate(object);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(marker);
    // The transform goes only with its object.
    GameObject& other = GameObject::Create("B");
    DestroyImmediate(other.GetTransform());
    EXPECT_EQ(&other.GetTransform().GetGameObject(), &other);
}

TEST_F(EngineFixture, ComponentsAddedOrDestroyedDuringUpdateAreSafe) {
    GameObject& object = GameObject::Create("A");
    int added = 0;
    AddRecorderWith(object, [&](Recorder& r) {
        r.OnUpdate = [&](Recorder& self) {
            // The counter lets just the first Update add and destroy, so later updates cannot
            // breed more components.
            if (added++ == 0) {
                auto& extra = self.GetGameObject().AddComponent<Recorder>();
                extra.Log = &journal;
                Destroy(self);
            }
        };
    });
    loop.Step();
    // Clearing after the first frame means the Start expected below belongs to the second one: a
    // component added during Update starts in the next frame.
    journal.clear();
    loop.Step();
    // Only the added one runs now; it started before its first update.
    EXPECT_EQ(journal, (Journal{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(EngineFixture, ComponentLookUpsHonourTheInactiveFlag) {
    GameObject& root = GameObject::Create("Root");
    GameObject& activeChild = GameObject::Create("Active", root.GetTransform());
    GameObject& inactiveChild = GameObject::Create("Inactive", root.GetTransform());
    GameObject& grandChild = GameObject::Create("Grand", inactiveChild.GetTransform());
    inactiveChild.SetActive(false);
    Marker& onGrand = grandChild.AddComponent<Marker>();
    Marker& onActive = activeChild.AddComponent<Marker>();
    Marker& onRoot = root.AddComponent<Marker>();

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &onRoot);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&onRoot, &onActive}));
    // Parents come before their children and siblings follow creation order.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&onRoot, &onActive, &onGrand}));
    // Without the flag an inactive starting object yields nothing, although a marker exists below
    // it.
    EXPECT_EQ(inactiveChild.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(grandChild.GetComponentInParent<Marker>(), &onRoot);  // inactive levels are skipped
    EXPECT_EQ(grandChild.GetComponentInParent<Marker>(true), &onGrand);
    EXPECT_EQ(activeChild.GetComponentInParent<Marker>(), &onActive);
    // An upward search begins at the component's own object, so it finds that object's transform
    // and not the root's.
    EXPECT_EQ(onActive.GetComponentInParent<Transform>(), &activeChild.GetTransform());
    EXPECT_EQ(grandChild.GetComponentsInParent<Marker>(true), (std::vector<Marker*>{&onGrand, &onRoot}));
    Marker* found = nullptr;
    EXPECT_TRUE(root.TryGetComponent(found));
    // Asking by base type returns both components, the transform and the marker.
    EXPECT_EQ(root.GetComponents<Component>().size(), 2u);
}

TEST_F(EngineFixture, HandlesCompareByTargetAndConvert) {
    GameObject& object = GameObject::Create("A");
    Marker& marker = object.AddComponent<Marker>();
    Handle<Marker> first(marker);
    Handle<Component> widened = first;
    EXPECT_TRUE(widened == first);
    EXPECT_EQ(widened.As<Marker>().Get(), &marker);
    // The target is not a recorder, so the conversion gives an empty handle instead of failing.
    EXPECT_EQ(widened.As<Recorder>().Get(), nullptr);
    Handle<Marker> empty;
    EXPECT_TRUE(empty == nullptr);
    EXPECT_FALSE(empty);
    DestroyImmediate(object);
    EXPECT_TRUE(first == empty);  // a destroyed target reads as absence
}

// A hold wakes what it made once, in the order it was made (one made before the parent it was moved under
// first); what an inner hold made under an object the outer one still holds waits for the outer one, and
// a copy that a waking component makes under itself wakes with it.
TEST_F(EngineFixture, ClosingAHoldWakesEachObjectOnceInTheOrderItWasMade) {
    GameObject& prefab = GameObject::Create("Prefab");
    AddRecorder(prefab);
    // The recorder keeps its journal when copied, which is how the "Prefab(Clone)" entries get
    // there.
    journal.clear();
    {
        Engine::Hold outer(engine);
        GameObject& early = GameObject::Create("Early");
        AddRecorder(early);
        GameObject& parent = GameObject::Create("Parent");
        AddRecorder(parent);
        // Early now sits below an object made after it, so creation order and hierarchy order
        // disagree; creation order decides.
        early.GetTransform().SetParent(&parent.GetTransform(), false);
        GameObject& child = GameObject::Create("Child", parent.GetTransform());
        AddRecorder(child);
        child.AddComponent<Spawner>().Prefab = prefab;
        {
            // Closing this hold wakes Loose, which has no parent. Nested lies under Child, which
            // the outer hold still keeps asleep.
            Engine::Hold inner(engine);
            AddRecorder(GameObject::Create("Nested", child.GetTransform()));
            AddRecorder(GameObject::Create("Loose"));
        }
        EXPECT_EQ(journal, (Journal{"Loose.Awake", "Loose.OnEnable"}));
        journal.clear();
    }
    // The copy wakes inside Child's own waking, so it comes ahead of Nested although Nested was
    // made earlier.
    EXPECT_EQ(journal, (Journal{"Early.Awake", "Early.OnEnable", "Parent.Awake", "Parent.OnEnable", "Child.Awake",
                                "Child.OnEnable", "Prefab(Clone).Awake", "Prefab(Clone).OnEnable", "Nested.Awake",
                                "Nested.OnEnable"}));
}
