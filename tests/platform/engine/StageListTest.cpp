#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"

using namespace VMR::Platform;

// Named, not anonymous: the folder's files are compiled together, and their helpers share names.
namespace StageListTesting {

struct Entry {
    std::string Who;
    std::string Call;
};
using Journal = std::vector<Entry>;

// Writes the calls its type overrides; `Hook` runs inside each stage call (to destroy itself there).
class Journaling : public Behaviour {
public:
    Journal* Log = nullptr;
    std::string Who;
    std::function<void(Journaling&, const char*)> Hook;

protected:
    void Write(const char* call) {
        if (Log) Log->push_back({Who, call});
        // A hook may destroy this component: it runs from a copy, and nothing here is read after it.
        if (auto hook = Hook) hook(*this, call);
    }
    void Start() override { Write("Start"); }
};

class UpdateOnly : public Journaling {
protected:
    void Update() override { Write("Update"); }
};

class LateOnly : public Journaling {
public:
    void LateUpdate() override { Write("LateUpdate"); }
};

class FixedOnly : public Journaling {
private:
    void FixedUpdate() override { Write("FixedUpdate"); }
};

class NoStage : public Journaling {};

// Gets its updates from its base, declaring none itself.
class InheritsUpdate : public UpdateOnly {};

class AllStages : public Journaling {
protected:
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
};

class Plain : public Component {};

constexpr std::uint8_t Fixed = Detail::FixedUpdateStage;
constexpr std::uint8_t Upd = Detail::UpdateStage;
constexpr std::uint8_t Late = Detail::LateUpdateStage;

static_assert(GameObject::StagesOf<Plain>() == 0);
static_assert(GameObject::StagesOf<NoStage>() == 0);
static_assert(GameObject::StagesOf<UpdateOnly>() == Upd);
static_assert(GameObject::StagesOf<LateOnly>() == Late);
static_assert(GameObject::StagesOf<FixedOnly>() == Fixed);
static_assert(GameObject::StagesOf<InheritsUpdate>() == Upd);
static_assert(GameObject::StagesOf<AllStages>() == (Fixed | Upd | Late));

// The calls `who` got, keeping only those of `calls`.
std::vector<std::string> CallsOf(const Journal& journal, const std::string& who, const std::vector<std::string>& calls) {
    std::vector<std::string> found;
    for (const Entry& entry : journal) {
        if (entry.Who == who && std::find(calls.begin(), calls.end(), entry.Call) != calls.end()) found.push_back(entry.Call);
    }
    return found;
}

class StageListFixture : public testing::Test {
public:
    template <class T>
    T& Add(GameObject& object, std::string who) {
        auto& added = object.AddComponent<T>();
        added.Log = &journal;
        added.Who = std::move(who);
        return added;
    }

protected:
    Journal journal;
    TestLoop loop;
    Engine engine{loop.Loop()};
};

struct Kind {
    const char* Who;
    std::vector<std::string> Calls;
};

const std::vector<Kind> Kinds = {
    {"update", {"Start", "Update"}},
    {"late", {"Start", "LateUpdate"}},
    {"fixed", {"Start", "FixedUpdate"}},
    {"none", {"Start"}},
    {"inherits", {"Start", "Update"}},
};

// A component walked only in the stages its type overrides gets, in each, exactly the calls a component
// overriding every stage gets beside it: added in the middle of an update, disabled and enabled again, its
// object deactivated and reactivated, cloned.
TEST_F(StageListFixture, EachTypeGetsTheCallsOfATwinOverridingEveryStage) {
    GameObject& host = GameObject::Create("Host");
    GameObject& driver = GameObject::Create("Driver");
    std::vector<Journaling*> added;
    auto& adder = Add<UpdateOnly>(driver, "adder");
    adder.Hook = [&](Journaling& self, const char* call) {
        if (std::string(call) != "Update" || !added.empty()) return;
        // Interleaved with twins, so wake order mixes the lists.
        added = {&Add<AllStages>(host, "twin"), &Add<UpdateOnly>(host, "update"), &Add<LateOnly>(host, "late"),
                 &Add<FixedOnly>(host, "fixed"), &Add<NoStage>(host, "none"), &Add<InheritsUpdate>(host, "inherits")};
        self.Hook = nullptr;
    };
    loop.Step();
    ASSERT_EQ(added.size(), 6u);
    loop.StepFrames(2);
    for (Journaling* component : added) component->SetEnabled(false);
    loop.StepFrames(2);
    for (Journaling* component : added) component->SetEnabled(true);
    loop.StepFrames(2, 0.05);
    host.SetActive(false);
    loop.StepFrames(2);
    host.SetActive(true);
    loop.StepFrames(3, 0.03);

    ASSERT_GT(CallsOf(journal, "twin", {"FixedUpdate"}).size(), 4u);
    ASSERT_GT(CallsOf(journal, "twin", {"Update"}).size(), 5u);
    for (const Kind& kind : Kinds) {
        EXPECT_EQ(CallsOf(journal, kind.Who, kind.Calls), CallsOf(journal, "twin", kind.Calls)) << kind.Who;
    }
    for (Journaling* component : added) EXPECT_TRUE(component->HasStarted());

    // A copy of the object keeps each component's stages.
    journal.clear();
    GameObject& copy = Instantiate(host);
    for (Journaling* component : copy.GetComponents<Journaling>()) component->Who = "copy-" + component->Who;
    loop.StepFrames(2);
    for (const Kind& kind : Kinds) {
        EXPECT_EQ(CallsOf(journal, std::string("copy-") + kind.Who, kind.Calls), CallsOf(journal, "copy-twin", kind.Calls))
            << kind.Who;
    }
}

// Destroyed inside its own stage call, a component gets that call once, then its disable and destroy;
// the components after it in the same pass still run, and nothing is walked again.
TEST_F(StageListFixture, AComponentDestroyedInItsOwnStageCallGetsNoMore) {
    struct Case {
        const char* Call;
        std::function<Journaling&(StageListFixture&, GameObject&)> Make;
    };
    const std::vector<Case> cases = {
        {"Update", [](StageListFixture& f, GameObject& o) -> Journaling& { return f.Add<UpdateOnly>(o, "victim"); }},
        {"LateUpdate", [](StageListFixture& f, GameObject& o) -> Journaling& { return f.Add<LateOnly>(o, "victim"); }},
        {"FixedUpdate", [](StageListFixture& f, GameObject& o) -> Journaling& { return f.Add<FixedOnly>(o, "victim"); }},
        {"Start", [](StageListFixture& f, GameObject& o) -> Journaling& { return f.Add<NoStage>(o, "victim"); }},
    };
    for (const Case& c : cases) {
        journal.clear();
        GameObject& object = GameObject::Create("Object");
        Journaling& victim = c.Make(*this, object);
        const std::string call = c.Call;
        victim.Hook = [call](Journaling& self, const char* at) {
            if (at == call) DestroyImmediate(self);
        };
        Handle<Component> alive(victim);
        Add<AllStages>(object, "after");
        loop.StepFrames(3);
        EXPECT_FALSE(alive) << c.Call;
        EXPECT_EQ(CallsOf(journal, "victim", {"Start", "FixedUpdate", "Update", "LateUpdate"}),
                  (call == "Start" ? std::vector<std::string>{"Start"} : std::vector<std::string>{"Start", call}))
            << c.Call;
        EXPECT_EQ(CallsOf(journal, "after", {"Update"}).size(), 3u) << c.Call;
        DestroyImmediate(object);
    }
}

// A component that wakes disabled is started only once it is enabled, in the next frame's pass, and a
// component that never overrides a stage still reads as started.
TEST_F(StageListFixture, StartWaitsForTheFirstEnabledFrame) {
    GameObject& object = GameObject::Create("Object");
    object.SetActive(false);
    auto& late = Add<LateOnly>(object, "late");
    auto& plain = object.AddComponent<Plain>();
    late.SetEnabled(false);
    object.SetActive(true);
    loop.StepFrames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(late.HasStarted());
    EXPECT_TRUE(plain.HasStarted());
    late.SetEnabled(true);
    EXPECT_FALSE(late.HasStarted());
    loop.Step();
    EXPECT_EQ(CallsOf(journal, "late", {"Start", "LateUpdate"}), (std::vector<std::string>{"Start", "LateUpdate"}));
}

}  // namespace StageListTesting
