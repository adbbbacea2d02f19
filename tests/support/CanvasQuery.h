#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"

namespace VMR::Tests {

// What a screen test reads of one canvas of a scene, by path under that canvas, while the scene is loaded.
// A world that shows one screen derives from it, so its tests read that canvas by path directly.
class CanvasQuery {
public:
    CanvasQuery(std::function<Platform::Scene*()> scene, std::string canvas) : _scene(std::move(scene)), _canvas(std::move(canvas)) {}

    Platform::GameObject* Find(const std::string& path) const { return FindUnder(_scene(), _canvas, path); }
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
    Platform::Image& ImageOf(const std::string& path) const { return *Get(path).GetComponent<Platform::Image>(); }
    std::string SpriteOf(const std::string& path) const { return SpriteName(Get(path)); }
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
    // The children a screen still shows, in order: a pooled entry being destroyed no longer counts.
    static std::vector<Platform::GameObject*> ShownChildren(Platform::GameObject& parent) {
        std::vector<Platform::GameObject*> children;
        for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) {
            auto& child = parent.GetTransform().GetChild(i).GetGameObject();
            if (child.ActiveSelf() && !child.IsDestroyPending()) children.push_back(&child);
        }
        return children;
    }
    // A part of an entry the test already holds (a row, a tile).
    static Platform::GameObject& Part(Platform::GameObject& root, const std::string& path) {
        auto* found = Platform::UiTreeQuery::FindByPath(root, path);
        if (!found) throw std::runtime_error("no " + path + " under " + root.Name());
        return *found;
    }
    static std::string SpriteName(Platform::GameObject& object) {
        const auto& sprite = object.GetComponent<Platform::Image>()->GetSprite();
        return sprite ? sprite->Name : "(none)";
    }
    // An object of a scene by its path from one of the scene's roots ("Root/Child"); null when absent.
    static Platform::GameObject* FindInScene(Platform::Scene* scene, const std::string& path) {
        const size_t slash = path.find('/');
        return FindUnder(scene, path.substr(0, slash), slash == std::string::npos ? std::string() : path.substr(slash + 1));
    }
    static Platform::GameObject* FindUnder(Platform::Scene* scene, const std::string& root, const std::string& path) {
        if (!scene) return nullptr;
        for (Platform::GameObject* object : scene->GetRootGameObjects())
            if (object->Name() == root) return Platform::UiTreeQuery::FindByPath(*object, path);
        return nullptr;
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
