#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"

using namespace VMR::Platform;

namespace {

class Spinner : public Behaviour {
public:
    Handle<Transform> Target;

protected:
    void Update() override {
        if (Target) Target->Rotate({0, 1, 0});
    }
    void RemapReferences(const ReferenceMap& map) override { map.Remap(Target); }
};

// Baseline: a frame of the loop with the engine attached and nothing in it.
void EmptyFrame(benchmark::State& state) {
    TestLoop loop;
    Engine engine(loop.Loop());
    for (auto _ : state) loop.Step();
}
BENCHMARK(EmptyFrame);

// A frame with a thousand updating behaviours, each turning its own child through a handle.
void FrameWithBehaviours(benchmark::State& state) {
    TestLoop loop;
    Engine engine(loop.Loop());
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& object = GameObject::Create("Row");
        GameObject& child = GameObject::Create("Icon", object.GetTransform());
        object.AddComponent<Spinner>().Target = child.GetTransform();
    }
    loop.Step();
    for (auto _ : state) loop.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithBehaviours)->Arg(1000);

// Copying a pooled row of twenty objects, then destroying it.
void InstantiateRow(benchmark::State& state) {
    TestLoop loop;
    Engine engine(loop.Loop());
    GameObject& row = GameObject::Create("Row");
    row.SetActive(false);
    Transform* parent = &row.GetTransform();
    for (int i = 0; i < 19; ++i) {
        GameObject& child = GameObject::Create("Node", *parent);
        child.AddComponent<Spinner>().Target = child.GetTransform();
        parent = &child.GetTransform();
    }
    for (auto _ : state) {
        GameObject& copy = Instantiate(row);
        DestroyImmediate(copy);
    }
}
BENCHMARK(InstantiateRow);

}  // namespace
