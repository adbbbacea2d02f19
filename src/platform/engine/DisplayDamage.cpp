#include "platform/engine/DisplayDamage.h"

#include <unordered_map>

#include "platform/core/DisplayChanges.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace VMR::Platform {

namespace {
struct Entry {
    ScreenBox Box;
    // The frame the box was drawn in.
    uint64_t Frame = 0;
    // The list's generation the transform was last listed in.
    uint64_t Listed = 0;
};

// One entry per transform that was drawn or listed, removed when the transform is freed: bounded by the
// objects alive.
// Never freed: transforms freed at exit still forget theirs.
std::unordered_map<const Transform*, Entry>& Entries() {
    static auto* entries = new std::unordered_map<const Transform*, Entry>();
    return *entries;
}

uint64_t& Generation() {
    static uint64_t generation = 1;
    return generation;
}

void AddDrawnBoxes(const Transform& transform, ScreenBox& box) {
    box.Add(DisplayDamage::DrawnBox(transform));
    for (int i = 0; i < transform.ChildCount(); ++i) AddDrawnBoxes(transform.GetChild(i), box);
}
}  // namespace

void DisplayDamage::Changed(Transform& transform) {
    ++s_count;
    if (s_overflowed) return;
    Entry& entry = Entries()[&transform];
    if (entry.Listed == Generation()) return;
    if (s_changed.size() >= MaxChanged) {
        // So many changes cover most of the screen anyway.
        s_overflowed = true;
        s_changed.clear();
        return;
    }
    entry.Listed = Generation();
    s_changed.emplace_back(&transform);
}

void DisplayDamage::Changed(const Component& component) {
    if (component.IsActiveAndEnabled()) Changed(component.GetTransform());
    else DisplayChanges::Mark();
}

void DisplayDamage::PlaceMark(const Component& component) {
    if (!component.IsActiveAndEnabled()) return;
    ++s_placedPlain;
    Changed(component.GetTransform());
}

void DisplayDamage::Vacated(Transform& root) {
    ++s_count;
    AddDrawnBoxes(root, s_vacated);
}

void DisplayDamage::Clear() {
    s_changed.clear();
    s_vacated = {};
    s_overflowed = false;
    ++Generation();
    s_clearedAt = s_count;
}

ScreenBox DisplayDamage::DrawnBox(const Transform& transform) {
    const auto it = Entries().find(&transform);
    return it != Entries().end() && it->second.Frame == s_frame ? it->second.Box : ScreenBox{};
}

void DisplayDamage::SetDrawnBox(const Transform& transform, const ScreenBox& box) {
    Entry& entry = Entries()[&transform];
    entry.Box = box;
    entry.Frame = s_frame;
}

bool DisplayDamage::KeepDrawnBoxApart(const Transform& transform, const ScreenBox& region) {
    const auto it = Entries().find(&transform);
    if (it == Entries().end() || it->second.Frame + 1 != s_frame || !it->second.Box.Apart(region)) return false;
    it->second.Frame = s_frame;
    return true;
}

void DisplayDamage::Replaced(const Transform& old, const Transform& replacement) {
    const auto it = Entries().find(&old);
    if (it == Entries().end()) return;
    const Entry drawn = it->second;
    Entry& entry = Entries()[&replacement];
    entry.Box = drawn.Box;
    entry.Frame = drawn.Frame;
}

void DisplayDamage::Forget(const Transform& transform) { Entries().erase(&transform); }

}  // namespace VMR::Platform
