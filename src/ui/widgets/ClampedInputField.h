/*
 * Holds the limits, the field and the last accepted number; the limits are read at each edit,
 * Default also at Start.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/InputField.h"

namespace VMR::Core::Scenes::Common::UI {

// A whole-number field kept within Min and Max; anything unreadable empties it and reads as Default.
class ClampedInputField : public Platform::Behaviour {
public:
    ClampedInputField() = default;
    // Leaves out `_value` and `_listener`: the copy registers its own listener in Start and never
    // removes the one belonging to its source.
    ClampedInputField(const ClampedInputField& other)
        : Platform::Behaviour(other), Min(other.Min), Max(other.Max), Default(other.Default), InputField(other.InputField) {}
    ~ClampedInputField() override;

    int Min = 0;
    int Max = 0;
    int Default = 0;
    Platform::Handle<Platform::InputField> InputField;

    int Value() const { return _value; }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(InputField); }

private:
    void OnTextChanged(const std::string& text);
    void Release();

    int _value = 0;
    // 0 means no listener is registered, which makes a repeated Release harmless.
    uint64_t _listener = 0;
};

}  // namespace VMR::Core::Scenes::Common::UI
