/*
 * Keeps layout sizes as plain fields and serves them through the layout interfaces, where
 * LayoutUtility weighs them against the object's other elements. The setters share one path,
 * Store, which marks a layout change only when a value differs. Nothing is computed here, so a
 * getter returns what was last set.
 */
#pragma once

#include "platform/core/LayoutChanges.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

// Overrides the layout sizes of its object (a negative value leaves a size to the other elements), or
// takes the object out of its parent's layout.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { Store(_ignoreLayout, value); }
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { Store(_minWidth, value); }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { Store(_minHeight, value); }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { Store(_preferredWidth, value); }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { Store(_preferredHeight, value); }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { Store(_flexibleWidth, value); }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { Store(_flexibleHeight, value); }
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value) { Store(_layoutPriority, value); }

private:
    template <class T>
    static void Store(T& field, T value) {
        // The comparison has to come before the write, since afterwards both sides would be equal
        // and no change would be marked.
        if (field != value) LayoutChanges::Mark();
        field = value;
    }

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    // One above the 0 of LayoutGroup, so on a shared object a preferred width of 200 set here
    // beats the group's 300, while -1 lets the 300 through.
    int _layoutPriority = 1;
};

}  // namespace VMR::Platform
