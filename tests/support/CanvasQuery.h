#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"

namespace VMR::Tests {

// What a screen test reads of one canvas of a scene, by path under that canvas, while the scene is loaded.
class CanvasQuery {
public:
    CanvasQuery(std::function<Platform::Scene*()> scene, std::string canvas) : _scene(std::move(scene)), _canvas(std::move(canvas)) {}

    Platform::GameObject* Find(const std::string& path) const {
        Platform::Scene* scene = _scene();
        if (!scene) return nullptr;
        for (Platform::GameObject* root : scene->GetRootGameObjects())
            if (root->Name() == _canvas) return Platform::UiTreeQuery::FindByPath(*root, path);
        return nullptr;
    }
    Platform::GameObject& Get(const std::string& path) const {
        Platform::GameObject* found = Find(path);
        EXPECT_NE(found, nullptr) << path;
        if (!found) throw std::runtime_error("missing " + path);
        return *found;
    }
    bool Shown(const std::string& path) const {
        const Platform::GameObject* found = Find(path);
        return found && found->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        auto* text = Get(path).GetComponent<Platform::Text>();
        return text ? text->GetText() : "(no text)";
    }
    // The active children of a container, in order.
    std::vector<Platform::GameObject*> Children(const std::string& path) const {
        std::vector<Platform::GameObject*> children;
        auto& parent = Get(path);
        for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) {
            auto& child = parent.GetTransform().GetChild(i).GetGameObject();
            if (child.ActiveSelf()) children.push_back(&child);
        }
        return children;
    }
    static Platform::Vector2 Centre(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

private:
    std::function<Platform::Scene*()> _scene;
    std::string _canvas;
};

}  // namespace VMR::Tests
