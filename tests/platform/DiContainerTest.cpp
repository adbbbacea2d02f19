/*
 * Exercises the dependency container through small services that write a line to a shared journal
 * when they are created, initialised, ticked or disposed. Most tests bind some types, start the
 * container and compare the journal with the exact expected sequence, so both a missing call and
 * an extra one fail. Others compare addresses, to show that a resolve returns the same instance
 * and the right base part of it. Scene containers are given the application's container as parent,
 * started after it and, where disposed explicitly, disposed before it. The journal is one static
 * list, emptied before each test and often again inside a test to drop set-up lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/di/Di.h"
#include "platform/di/DiDiagnostics.h"
#include "platform/loop/TestLoop.h"

using namespace VMR::Platform;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Types whose mangled names end alike and are as long: the container's hash reads the names' ends, so
// these share their hash and only the names' equality tells them apart.
namespace first {
// The three types differ only in namespace and in Value, so the number read back tells which
// binding answered.
struct ServiceNamedAlikeAtItsEndForTheLookups {
    int Value = 1;
};
}  // namespace first
namespace other {
struct ServiceNamedAlikeAtItsEndForTheLookups {
    int Value = 2;
};
}  // namespace other
namespace third {
struct ServiceNamedAlikeAtItsEndForTheLookups {
    int Value = 3;
};
}  // namespace third
struct ShownAs {
    virtual ~ShownAs() = default;
    virtual int Shown() const = 0;
};
struct CountedAs {
    virtual ~CountedAs() = default;
    virtual int Counted() const = 0;
};
// Two polymorphic bases in one object: handing out the pointer of one as the other would reach the
// wrong function, and 10 against 20 would show it.
struct ShownAndCounted : ShownAs, CountedAs {
    int Shown() const override { return 10; }
    int Counted() const override { return 20; }
};

// Each N makes a separate type with its own binding, while the body stays shared. The constructor
// writes to the journal too, so an instance a test makes by hand also leaves a "create" line.
template <int N>
class Service : public IInitializable, public IDisposable, public ITickable {
public:
    Service() { Journal().push_back("create " + std::to_string(N)); }
    void Initialize() override { Journal().push_back("init " + std::to_string(N)); }
    void Dispose() override { Journal().push_back("dispose " + std::to_string(N)); }
    void Tick() override { Journal().push_back("tick " + std::to_string(N)); }
};

// Has no role interface, so Start alone gives no reason to build it; it appears once something
// resolves it, depends on it or marks it NonLazy.
class Plain {
public:
    Plain() { Journal().push_back("create plain"); }
};

// The types in Inject stand in the order of the constructor's parameters. The references are kept
// so that a test can compare their addresses with what the container resolves.
class NeedsPlain : public IInitializable {
public:
    using Inject = Deps<Plain, Service<1>>;
    NeedsPlain(Plain& plain, Service<1>& first) : PlainRef(plain), First(first) {}
    void Initialize() override { Journal().push_back("init needs-plain"); }
    Plain& PlainRef;
    Service<1>& First;
};

class Cache;
// Takes Cache through Lazy because Cache needs a Video in its own constructor; a direct reference
// on both sides would be a cycle like the one between CycleA and CycleB.
class Video : public IInitializable {
public:
    using Inject = Deps<Lazy<Cache>>;
    explicit Video(Lazy<Cache> cache) : CacheRef(cache) {}
    // Defined after Cache, since reading Value needs the complete type.
    void Initialize() override;
    Lazy<Cache> CacheRef;
};
class Cache : public IInitializable {
public:
    using Inject = Deps<Video>;
    explicit Cache(Video& video) : VideoRef(video) {}
    void Initialize() override { Journal().push_back("init cache"); }
    Video& VideoRef;
    int Value = 42;
};
// Going through the Lazy here, rather than in the constructor, matters: while Video is being
// constructed, Cache cannot exist yet, as it needs the finished Video.
void Video::Initialize() { Journal().push_back("init video sees " + std::to_string(CacheRef->Value)); }

class CycleB;
// Each of the pair needs the other by direct reference, so neither can be constructed first.
class CycleA : public IInitializable {
public:
    using Inject = Deps<CycleB>;
    explicit CycleA(CycleB&) {}
    void Initialize() override {}
};
class CycleB : public IInitializable {
public:
    using Inject = Deps<CycleA>;
    explicit CycleB(CycleA&) {}
    void Initialize() override {}
};

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual std::string Hello() const = 0;
};
class EnglishGreeter : public Greeter {
public:
    std::string Hello() const override { return "hello"; }
};

// Asks for the container itself as a dependency, although no test binds DiContainer; the container
// holding the binding supplies itself.
class SceneManager : public IInitializable {
public:
    using Inject = Deps<Greeter, DiContainer>;
    SceneManager(Greeter& greeter, DiContainer& container) : GreeterRef(greeter), Container(container) {}
    void Initialize() override { Journal().push_back("scene init " + GreeterRef.Hello()); }
    Greeter& GreeterRef;
    DiContainer& Container;
};

// Stands for an object the container did not create: InjectInto calls Construct with the
// dependencies listed in InjectMethod.
class Injected {
public:
    using InjectMethod = Deps<Greeter>;
    void Construct(Greeter& greeter) { Text = greeter.Hello(); }
    std::string Text;
};

// Five faces of one instance: more than a binding keeps beside its own type without an allocation.
template <int N>
struct Face {
    virtual ~Face() = default;
    virtual int Number() const = 0;
    int Own = N;
};
// One override of Number serves all five bases, so it cannot tell them apart. The tests use Own
// instead, which keeps the N of the base part reached.
struct ManyFaces : Face<1>, Face<2>, Face<3>, Face<4>, Face<5> {
    int Number() const override { return 0; }
};

template <int N>
struct Numbered {
    int Value = N;
};
// The fold over the comma operator binds from left to right, so the types are bound in the order
// of the sequence: 0, 1, 2 and so on.
template <int... N>
void BindNumbered(DiContainer& container, std::integer_sequence<int, N...>) {
    (container.Bind<Numbered<N>>().AsSingle(), ...);
}
// Gives -1 for a type that is not found. The bound values start at 0, so a gap shows at its own
// position in the compared list instead of ending the test with an exception.
template <int... N>
std::vector<int> ResolveNumbered(DiContainer& container, std::integer_sequence<int, N...>) {
    return {(container.TryResolve<Numbered<N>>() ? container.Resolve<Numbered<N>>().Value : -1)...};
}

// One service a role combination: each walk of a frame calls only those of its role, in binding order.
struct Fixed : IFixedTickable {
    void FixedTick() override { Journal().push_back("fixed F"); }
};
struct Late : ILateTickable {
    void LateTick() override { Journal().push_back("late L"); }
};
struct TickAndLate : ITickable, ILateTickable {
    void Tick() override { Journal().push_back("tick TL"); }
    void LateTick() override { Journal().push_back("late TL"); }
};
struct AllThree : ITickable, IFixedTickable, ILateTickable {
    void Tick() override { Journal().push_back("tick A"); }
    void FixedTick() override { Journal().push_back("fixed A"); }
    void LateTick() override { Journal().push_back("late A"); }
};
// Has no tick role itself; ReboundTicking adds one, so a tick seen through this contract must come
// from the implementation's roles.
struct Rebound : IInitializable {
    void Initialize() override {}
};
struct ReboundTicking : Rebound, ITickable {
    void Tick() override { Journal().push_back("tick R"); }
};

class DiContainerTest : public ::testing::Test {
protected:
    // The journal outlives each test, so lines left by an earlier one would otherwise break the
    // exact comparisons.
    void SetUp() override { Journal().clear(); }
};

}  // namespace

TEST_F(DiContainerTest, InitialiseInBindingOrderAfterEveryEagerServiceExistsAndDisposeInReverse) {
    {
        // The inner block makes the destructor run before the last comparison. As Dispose was
        // already called, a second round of disposal would show up as extra lines.
        DiContainer container;
        container.BindInterfacesAndSelfTo<Service<2>>().AsSingle();
        container.BindInterfacesAndSelfTo<Service<1>>().AsSingle();
        container.Bind<Service<3>>().AsSingle();  // itself only: never initialised or disposed
        container.Bind<Plain>().AsSingle();
        container.Start();
        EXPECT_EQ(Journal(), (std::vector<std::string>{"create 2", "create 1", "init 2", "init 1"}));
        // Built only now, after Start: the journal gains "create 3" but no "init 3", and no
        // "dispose 3" later.
        container.Resolve<Service<3>>();
        container.Dispose();
    }
    EXPECT_EQ(Journal(), (std::vector<std::string>{"create 2", "create 1", "init 2", "init 1", "create 3", "dispose 1",
                                                   "dispose 2"}));
}

TEST_F(DiContainerTest, LazyServicesAreBuiltOnFirstResolveAndOnce) {
    DiContainer container;
    container.Bind<Plain>().AsSingle();
    container.BindInterfacesAndSelfTo<Service<1>>().AsSingle();
    container.BindInterfacesAndSelfTo<NeedsPlain>().AsSingle();
    container.Start();
    auto& needs = container.Resolve<NeedsPlain>();
    EXPECT_EQ(&needs.PlainRef, &container.Resolve<Plain>());
    EXPECT_EQ(&needs.First, &container.Resolve<Service<1>>());
    // Plain is bound first but created second: Start builds Service<1>, then Plain only because
    // NeedsPlain asks for it. Both Initialize calls come after all three exist.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"create 1", "create plain", "init 1", "init needs-plain"}));
}

TEST_F(DiContainerTest, ServicesHoldingEachOtherThroughLazyBothStart) {
    DiContainer container;
    container.BindInterfacesAndSelfTo<Video>().AsSingle();
    container.BindInterfacesAndSelfTo<Cache>().AsSingle();
    container.Start();
    EXPECT_EQ(&container.Resolve<Cache>().VideoRef, &container.Resolve<Video>());
    // Video is initialised first, being bound first, and can already read 42 although Cache has
    // not had its own Initialize yet.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"init video sees 42", "init cache"}));
}

TEST_F(DiContainerTest, ConstructionCycleIsReportedAtStartWithBothNames) {
    DiContainer container;
    container.BindInterfacesAndSelfTo<CycleA>().AsSingle();
    container.BindInterfacesAndSelfTo<CycleB>().AsSingle();
    try {
        container.Start();
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below sees only what Start threw.
        FAIL() << "expected a cycle report";
    } catch (const DiException& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("CycleA"), std::string::npos) << text;
        EXPECT_NE(text.find("CycleB"), std::string::npos) << text;
    }
}

TEST_F(DiContainerTest, SceneContainerResolvesThroughItsParentAndInjectsItself) {
    DiContainer application;
    EnglishGreeter greeter;
    application.Bind<Greeter>().FromInstance(greeter);
    application.Start();

    DiContainer scene(&application);
    scene.BindInterfacesAndSelfTo<SceneManager>().AsSingle();
    scene.Start();
    auto& manager = scene.Resolve<SceneManager>();
    // The scene's own container is injected, not its parent, even though Greeter was found in the
    // parent.
    EXPECT_EQ(&manager.Container, &scene);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"scene init hello"}));
    // Lookup goes from scene to parent and not back down, so the application does not see what a
    // scene binds.
    EXPECT_EQ(application.TryResolve<SceneManager>(), nullptr);

    Injected injected;
    scene.InjectInto(injected);
    EXPECT_EQ(injected.Text, "hello");
}

TEST_F(DiContainerTest, InterfaceBoundToImplementationAndReadyInstancesGetNoRoleCalls) {
    DiContainer container;
    container.Bind<Greeter>().To<EnglishGreeter>().AsSingle();
    Service<7> ready;
    // Constructing the local instance wrote "create 7"; clearing it means that the final check for
    // an empty journal covers only what the container does.
    Journal().clear();
    container.Bind<Service<7>>().FromInstance(ready);
    container.Start();
    EXPECT_EQ(container.Resolve<Greeter>().Hello(), "hello");
    EXPECT_EQ(&container.Resolve<Service<7>>(), &ready);
    container.Dispose();
    EXPECT_TRUE(Journal().empty());
}

// Bases at non-zero offsets: a contract answered with the wrong cast shows as a wrong address.
namespace {
struct CastNamed {
    virtual ~CastNamed() = default;
    std::string Label = "named";
};
struct CastCounted {
    virtual ~CastCounted() = default;
    int Count = 3;
};
struct CastSized {
    virtual ~CastSized() = default;
    int Size = 5;
};
// CastNamed comes first, so the two later bases lie further inside the object and their addresses
// differ from the widget's start.
class CastWidget : public CastNamed, public CastCounted, public CastSized {};
class CastGadget : public CastNamed, public CastCounted {};
}  // namespace

TEST_F(DiContainerTest, EachContractOfABindingAnswersWithItsOwnPartOfTheInstance) {
    DiContainer container;
    container.Bind<CastWidget>().AsSingle().AlsoAs<CastSized>().AlsoAs<CastCounted>();
    container.Start();

    CastWidget& widget = container.Resolve<CastWidget>();
    // The static_cast applies the base's offset, so equality holds only if the container made the
    // same adjustment to the pointer it returned.
    EXPECT_EQ(&container.Resolve<CastSized>(), static_cast<CastSized*>(&widget));
    EXPECT_EQ(&container.Resolve<CastCounted>(), static_cast<CastCounted*>(&widget));
    EXPECT_EQ(container.Resolve<CastSized>().Size, 5);
    // A base class is not a contract by itself: CastNamed was not listed with AlsoAs, so it has no
    // binding.
    EXPECT_FALSE(container.HasBinding<CastNamed>());
    container.Dispose();

    // To<Impl> replaces the contract's own cast with the implementation's.
    DiContainer gadgets;
    gadgets.Bind<CastCounted>().To<CastGadget>().AsSingle();
    gadgets.Start();
    CastCounted& counted = gadgets.Resolve<CastCounted>();
    EXPECT_EQ(counted.Count, 3);
    EXPECT_NE(dynamic_cast<CastGadget*>(&counted), nullptr);
    // Casting down to the gadget and back up must return to the same address. A pointer stored
    // with the wrong offset would not survive this round trip.
    EXPECT_EQ(static_cast<CastCounted*>(dynamic_cast<CastGadget*>(&counted)), &counted);
}

TEST_F(DiContainerTest, EditorOnlyBindingsExistOnlyInEditorRuns) {
    DiContainer built;
    built.BindInterfacesAndSelfTo<Service<1>>().AsSingle().EditorOnly();
    built.Start();
    EXPECT_FALSE(built.HasBinding<Service<1>>());
    EXPECT_TRUE(Journal().empty());

    DiContainer editor;
    // Set before binding, so the container already knows the kind of run when EditorOnly is
    // applied. The first container leaves it unset and loses the binding.
    editor.SetEditorRun(true);
    editor.BindInterfacesAndSelfTo<Service<1>>().AsSingle().EditorOnly();
    editor.Start();
    EXPECT_TRUE(editor.HasBinding<Service<1>>());

    // A dropped binding leaves its type free for another, which answers in its place.
    Journal().clear();
    DiContainer rebound;
    rebound.BindInterfacesAndSelfTo<Service<1>>().AsSingle().EditorOnly();
    rebound.BindInterfacesAndSelfTo<Service<1>>().AsSingle();
    rebound.Start();
    EXPECT_TRUE(rebound.HasBinding<Service<1>>());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"create 1", "init 1"}));
    // The type is taken again by the second, ordinary binding. The exception comes from the Bind
    // call itself, before any scope is chosen.
    EXPECT_THROW(rebound.BindInterfacesAndSelfTo<Service<1>>(), DiException);
}

TEST_F(DiContainerTest, TicksEveryFrameInBindingOrderAfterComponents) {
    TestLoop loop;
    DiContainer container;
    container.BindInterfacesAndSelfTo<Service<1>>().AsSingle();
    container.BindInterfacesAndSelfTo<Service<2>>().AsSingle();
    container.Start();
    container.AttachToLoop(loop.Loop());
    // Added after the container was attached, yet its line comes first in each frame, so the order
    // value decides and not the order of registration.
    auto hook = loop.Loop().AddHook(LoopStage::Update, PlayerLoop::ComponentOrder, [] { Journal().push_back("component"); });
    Journal().clear();
    loop.StepFrames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"component", "tick 1", "tick 2", "component", "tick 1", "tick 2"}));
    // With the component hook gone, only the container could still write to the journal, so the
    // empty journal after the next step proves that Dispose stopped the ticks.
    loop.Loop().RemoveHook(hook);
    container.Dispose();
    Journal().clear();
    loop.Step();
    EXPECT_TRUE(Journal().empty());
}

// The frame's walks keep a list of the ticking bindings: one bound after the first frames ticks too,
// once it exists.
TEST_F(DiContainerTest, ATickableBoundAfterTheStartTicksOnceCreated) {
    TestLoop loop;
    DiContainer container;
    container.BindInterfacesAndSelfTo<Service<1>>().AsSingle();
    container.Start();
    container.AttachToLoop(loop.Loop());
    loop.Step();
    container.BindInterfacesAndSelfTo<Service<2>>().AsSingle();
    // A frame runs while Service<2> is bound but not yet created, so the container has met the new
    // binding without an instance before Resolve builds it.
    loop.Step();
    container.Resolve<Service<2>>();
    // Drops the earlier ticks and the "create 2" line, leaving exactly one frame to compare.
    Journal().clear();
    loop.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"tick 1", "tick 2"}));
    container.Dispose();
}

TEST_F(DiContainerTest, EachWalkCallsTheBindingsOfItsRoleOnlyInBindingOrder) {
    DiContainer container;
    container.BindInterfacesAndSelfTo<AllThree>().AsSingle();
    container.BindInterfacesAndSelfTo<Late>().AsSingle();
    container.BindInterfacesAndSelfTo<Fixed>().AsSingle();
    container.BindInterfacesAndSelfTo<TickAndLate>().AsSingle();
    // The implementation's roles count, not the contract's.
    container.BindInterfacesAndSelfTo<Rebound>().To<ReboundTicking>();
    container.Start();
    // A pointer to member function lets one loop run all three walks against their expected calls.
    struct Walk {
        void (DiContainer::*Run)();
        std::vector<std::string> Calls;
    };
    const Walk walks[] = {
        {&DiContainer::Tick, {"tick A", "tick TL", "tick R"}},
        {&DiContainer::FixedTick, {"fixed A", "fixed F"}},
        {&DiContainer::LateTick, {"late A", "late L", "late TL"}},
    };
    // The second round repeats the same walks to show that the first left the lists unchanged,
    // with nothing lost or added twice.
    for (int round = 0; round < 2; ++round) {
        for (const Walk& walk : walks) {
            Journal().clear();
            (container.*walk.Run)();
            EXPECT_EQ(Journal(), walk.Calls) << "round " << round;
        }
    }
    container.Dispose();
}

// Each face resolves to its own base part, from the scene's container too.
TEST_F(DiContainerTest, AnInstanceBoundAsManyTypesHandsEachItsOwnPart) {
    DiContainer app;
    app.Bind<ManyFaces>().AsSingle().AlsoAs<Face<1>>().AlsoAs<Face<2>>().AlsoAs<Face<3>>().AlsoAs<Face<4>>().AlsoAs<Face<5>>();
    DiContainer scene(&app);
    app.Start();
    scene.Start();
    ManyFaces& whole = scene.Resolve<ManyFaces>();
    EXPECT_EQ(&app.Resolve<ManyFaces>(), &whole);
    EXPECT_EQ(&scene.Resolve<Face<1>>(), static_cast<Face<1>*>(&whole));
    EXPECT_EQ(&scene.Resolve<Face<2>>(), static_cast<Face<2>*>(&whole));
    EXPECT_EQ(&scene.Resolve<Face<3>>(), static_cast<Face<3>*>(&whole));
    EXPECT_EQ(&scene.Resolve<Face<4>>(), static_cast<Face<4>*>(&whole));
    EXPECT_EQ(&app.Resolve<Face<5>>(), static_cast<Face<5>*>(&whole));
    EXPECT_EQ(scene.Resolve<Face<4>>().Own, 4);
    EXPECT_EQ(scene.Resolve<Face<5>>().Own, 5);
    // Face<6> is a valid type that nobody bound; TryResolve answers null.
    EXPECT_EQ(app.TryResolve<Face<6>>(), nullptr);
    scene.Dispose();
    app.Dispose();
}

// The application's many bindings and a scene's few, each found after the tables grew many times over,
// and from the scene through the application; a type bound nowhere is still not found.
TEST_F(DiContainerTest, ManyBindingsAreEachFoundAfterTheTableGrew) {
    DiContainer app;
    BindNumbered(app, std::make_integer_sequence<int, 150>{});
    DiContainer scene(&app);
    scene.Bind<Numbered<500>>().AsSingle();
    app.Start();
    scene.Start();
    // Position i holds i, matching the Value of Numbered<i>, so a lookup that lands on a
    // neighbouring binding gives a wrong number at a known place.
    std::vector<int> expected(150);
    for (int i = 0; i < 150; ++i) expected[static_cast<size_t>(i)] = i;
    EXPECT_EQ(ResolveNumbered(app, std::make_integer_sequence<int, 150>{}), expected);
    EXPECT_EQ(ResolveNumbered(scene, std::make_integer_sequence<int, 150>{}), expected);
    EXPECT_EQ(scene.Resolve<Numbered<500>>().Value, 500);
    EXPECT_EQ(app.TryResolve<Numbered<500>>(), nullptr);
    EXPECT_EQ(scene.TryResolve<Numbered<501>>(), nullptr);
    EXPECT_FALSE(scene.HasBinding<Numbered<501>>());
    // HasBinding on the scene also looks in the parent: 149 is the last type of the application's
    // sequence.
    EXPECT_TRUE(scene.HasBinding<Numbered<149>>());
    // A refused binding leaves its place to the next one, and the first binding of its type as it was.
    EXPECT_THROW(app.Bind<Numbered<77>>(), DiException);
    // Bound after both containers were started, and still found through the scene on the next line
    // and built on demand.
    app.Bind<Numbered<150>>().AsSingle();
    EXPECT_EQ(scene.Resolve<Numbered<150>>().Value, 150);
    EXPECT_EQ(scene.Resolve<Numbered<77>>().Value, 77);
    scene.Dispose();
    app.Dispose();
}

// The same binding of Plain without NonLazy is left unbuilt by Start, as the lazy tests show.
TEST_F(DiContainerTest, NonLazyServiceWithoutRoleIsCreatedAtStart) {
    DiContainer container;
    container.Bind<Plain>().AsSingle().NonLazy();
    container.Start();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"create plain"}));
}

TEST_F(DiContainerTest, TheInitialiseObserverIsToldBeforeEachInitializeOfEveryContainer) {
    std::vector<const DiContainer*> containers;
    // The observer is set for all containers, not for one, and captures a local vector by
    // reference. It must therefore be reset before this test returns, or a later test's Start
    // would call into a destroyed local.
    SetDiInitializeObserver([&](const DiContainer& container, std::string_view name) {
        containers.push_back(&container);
        Journal().push_back("observe " + std::string(name));
    });
    DiContainer application;
    application.BindInterfacesAndSelfTo<Service<1>>().AsSingle();
    application.Start();
    DiContainer scene(&application);
    // Constructed here by the test itself, which is why "create 7" stands between the two
    // containers' lines in the expected journal.
    Service<7> ready;
    scene.Bind<Service<7>>().FromInstance(ready);  // a ready instance is never initialised
    scene.BindInterfacesAndSelfTo<Service<3>>().AsSingle();
    scene.Bind<Plain>().AsSingle();
    scene.BindInterfacesAndSelfTo<Service<2>>().AsSingle();
    scene.Start();
    SetDiInitializeObserver(nullptr);
    // All creations of one container come before its first notice: "create 3" and "create 2"
    // precede "observe Service<3>". After that each notice comes directly before its own "init"
    // line. Plain is neither built nor reported.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"create 1", "observe Service<1>", "init 1", "create 7", "create 3", "create 2",
                                                   "observe Service<3>", "init 3", "observe Service<2>", "init 2"}));
    // One entry for the application's service and two for the scene's, in the order of the
    // notices.
    EXPECT_EQ(containers, (std::vector<const DiContainer*>{&application, &scene, &scene}));
}

// Each type finds its own binding among types whose names hash alike, through a scene's container as well
// as the application's; an instance bound as several types hands each its own part of it.
TEST_F(DiContainerTest, TypesWhoseNamesHashAlikeEachFindTheirOwnBindingAndEachCast) {
    DiContainer app;
    first::ServiceNamedAlikeAtItsEndForTheLookups one;
    other::ServiceNamedAlikeAtItsEndForTheLookups two;
    app.Bind<first::ServiceNamedAlikeAtItsEndForTheLookups>().FromInstance(one);
    app.Bind<other::ServiceNamedAlikeAtItsEndForTheLookups>().FromInstance(two);
    ShownAndCounted both;
    app.Bind<ShownAndCounted>().FromInstance(both).AlsoAs<ShownAs>().AlsoAs<CountedAs>();
    DiContainer scene(&app);
    third::ServiceNamedAlikeAtItsEndForTheLookups three;
    scene.Bind<third::ServiceNamedAlikeAtItsEndForTheLookups>().FromInstance(three);
    app.Start();
    scene.Start();
    EXPECT_EQ(scene.Resolve<first::ServiceNamedAlikeAtItsEndForTheLookups>().Value, 1);
    EXPECT_EQ(scene.Resolve<other::ServiceNamedAlikeAtItsEndForTheLookups>().Value, 2);
    EXPECT_EQ(scene.Resolve<third::ServiceNamedAlikeAtItsEndForTheLookups>().Value, 3);
    // The parent holds two types with the same name ending, and must still answer null rather than
    // return one of them.
    EXPECT_EQ(app.TryResolve<third::ServiceNamedAlikeAtItsEndForTheLookups>(), nullptr);
    EXPECT_EQ(scene.Resolve<ShownAs>().Shown(), 10);
    EXPECT_EQ(scene.Resolve<CountedAs>().Counted(), 20);
    EXPECT_EQ(&scene.Resolve<ShownAndCounted>(), &both);
    // A true duplicate is refused, while the types that merely share its hash were accepted above.
    EXPECT_THROW(app.Bind<other::ServiceNamedAlikeAtItsEndForTheLookups>().FromInstance(two), DiException);
    scene.Dispose();
    app.Dispose();
}
