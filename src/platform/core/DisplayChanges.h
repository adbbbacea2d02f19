#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace VMR::Platform {

// The mark that something shown changed: every setter of drawn state (transforms, graphics, materials,
// textures, the tree's shape) moves it on, and the display draws a frame only after it moved or while
// something it drew animates by itself. A missed mark is a screen that does not update, so a setter
// marks even when it cannot tell whether its object is on screen.
class DisplayChanges {
public:
    static void Mark() { s_count.fetch_add(1, std::memory_order_relaxed); }
    static uint64_t Count() { return s_count.load(std::memory_order_relaxed); }

    // Sets a named value of a property map, marking only a new value: values set again every frame (a
    // material's colour written by an update) cost no frame.
    template <class Map, class Value>
    static void Store(Map& map, std::string_view name, Value value) {
        const auto it = map.find(name);
        if (it != map.end()) {
            if (it->second == value) return;
            it->second = std::move(value);
        } else {
            map.emplace(std::string(name), std::move(value));
        }
        Mark();
    }

private:
    // Relaxed: only the loop's thread reads it, and a late mark from elsewhere only costs a frame.
    static inline std::atomic<uint64_t> s_count{1};
};

}  // namespace VMR::Platform
