/*
 * Holds a pooled row's state as a model plus flags and switches two objects to match. Setting a
 * model, a skeleton or the empty state overwrites whichever came before, so a reused row needs no
 * reset in between. These setters store and show only; they do not call the Apply hooks, which do
 * nothing here and are left for derived views to override.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace VMR::Core::UI {

// One pooled row view. `T` is nullable (a shared pointer, or an optional for value models): its empty
// value is "no model", as skeleton and empty entries hold.
template <class T>
class BasePoolEntry : public Platform::Behaviour {
public:
    BasePoolEntry() = default;
    // The handles are copied as they are, so a copy names the source's objects until
    // RemapReferences has passed both through the map. A new handle field has to be added in both
    // places.
    BasePoolEntry(const BasePoolEntry& other)
        : Platform::Behaviour(other),
          Model(other.Model),
          IsSkeleton(other.IsSkeleton),
          IsSelected(other.IsSelected),
          IsEmpty(other.IsEmpty),
          _content(other._content),
          _skeleton(other._skeleton) {}

    void SetContent(Platform::GameObject* content) { _content = content; }
    void SetSkeletonObject(Platform::GameObject* skeleton) { _skeleton = skeleton; }

    void SetModel(const T& model) {
        Model = model;
        IsSkeleton = false;
        IsEmpty = false;
        Show(true, false);
    }
    void SetSkeleton() {
        Model = T{};
        IsSkeleton = true;
        IsEmpty = false;
        Show(false, true);
    }
    void SetEmpty() {
        Model = T{};
        IsSkeleton = false;
        IsEmpty = true;
        Show(false, false);
    }
    // Records the flag only. The other setters leave it alone, so a reused row stays selected
    // until this is called with false.
    void SetSelected(bool isSelected) { IsSelected = isSelected; }

    virtual void ApplyModel(const T& model) { (void)model; }
    virtual void ApplySelection(bool isSelected) { (void)isSelected; }
    virtual void ApplySiblingIndex(int siblingIndex) { (void)siblingIndex; }
    virtual void ApplyInstanceIndex(int instanceIndex) { (void)instanceIndex; }

    T Model{};
    bool IsSkeleton = false;
    bool IsSelected = false;
    bool IsEmpty = false;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_content, _skeleton); }

private:
    // A handle that yields null is skipped, and the other object is still switched.
    void Show(bool content, bool skeleton) {
        if (Platform::GameObject* object = _content.Get()) object->SetActive(content);
        if (Platform::GameObject* object = _skeleton.Get()) object->SetActive(skeleton);
    }

    Platform::Handle<Platform::GameObject> _content;
    Platform::Handle<Platform::GameObject> _skeleton;
};

}  // namespace VMR::Core::UI
