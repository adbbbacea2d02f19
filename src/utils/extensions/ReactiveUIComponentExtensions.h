#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Utils::Extensions {

// Binds streams to scene objects. Each binding holds its target by handle: once the target is destroyed,
// values reach nothing.
class ReactiveUIComponentExtensions {
public:
    static Platform::Disposable SubscribeToText(const Platform::Observable<std::string>& source, Platform::Text& label) {
        Platform::Handle<Platform::Text> handle(label);
        return source.Subscribe([handle](const std::string& value) {
            if (auto* live = handle.Get()) live->SetText(value);
        });
    }
    // The plain decimal text of the number, without grouping.
    static Platform::Disposable SubscribeToText(const Platform::Observable<int>& source, Platform::Text& label) {
        Platform::Handle<Platform::Text> handle(label);
        return source.Subscribe([handle](const int& value) {
            if (auto* live = handle.Get()) live->SetText(std::to_string(value));
        });
    }

    // An absent sprite shows none.
    static Platform::Disposable SubscribeToImage(const Platform::Observable<std::shared_ptr<Platform::Sprite>>& source,
                                                 Platform::Image& image) {
        Platform::Handle<Platform::Image> handle(image);
        return source.Subscribe([handle](const std::shared_ptr<Platform::Sprite>& sprite) {
            if (auto* live = handle.Get()) live->SetSprite(sprite);
        });
    }

    // Active when the value differs from `reverse`.
    static Platform::Disposable SubscribeToActive(const Platform::Observable<bool>& source, Platform::GameObject& target,
                                                  bool reverse = false) {
        Platform::Handle<Platform::GameObject> handle(target);
        return source.Subscribe([handle, reverse](const bool& value) {
            if (auto* live = handle.Get()) live->SetActive(value != reverse);
        });
    }

    // Destroys the object at an absent value; other values, and every value of a type that cannot be
    // absent, do nothing.
    template <class T>
    static Platform::Disposable SubscribeToDestroy(const Platform::Observable<T>& source, Platform::GameObject& target) {
        Platform::Handle<Platform::GameObject> handle(target);
        return source.Subscribe([handle](const T& value) {
            if (!IsAbsent(value)) return;
            if (auto* live = handle.Get()) Platform::Destroy(*live);
        });
    }

    // Pairs of (previous value, value); the first pair's previous value is the default of T.
    template <class T>
    static Platform::Observable<std::pair<T, T>> PairWithPrevious(const Platform::Observable<T>& source) {
        return Platform::Observable<std::pair<T, T>>([source](Platform::Observer<std::pair<T, T>> observer) {
            auto last = std::make_shared<std::pair<T, T>>(T{}, T{});
            return source.Subscribe(Platform::Observer<T>{
                [observer, last](const T& value) {
                    *last = std::pair<T, T>(std::move(last->second), value);
                    observer.Next(*last);
                },
                observer.OnCompleted, observer.OnError});
        });
    }

private:
    template <class T>
    static bool IsAbsent(const T& value) {
        if constexpr (requires { value.has_value(); }) {
            return !value.has_value();
        } else if constexpr (requires { value == nullptr; }) {
            return value == nullptr;
        } else {
            return false;
        }
    }
};

}  // namespace VMR::Core::Utils::Extensions
