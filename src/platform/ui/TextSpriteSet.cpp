/*
 * Maps sprite names to shared sprites and keeps one process-wide default set. A single counter
 * serves all sets: adding to one or replacing the default moves it on, so a change to any set
 * outdates measurements taken with another.
 */
#include "platform/ui/TextSpriteSet.h"

#include <atomic>

namespace VMR::Platform {

namespace {

std::atomic<uint64_t> TextSpriteSetGeneration{1};

std::shared_ptr<TextSpriteSet>& DefaultTextSpriteSet() {
    static std::shared_ptr<TextSpriteSet> set = std::make_shared<TextSpriteSet>();
    return set;
}

}  // namespace

void TextSpriteSet::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    // The name is copied out as the key because the pointer itself is moved into the map.
    std::string name = sprite->Name;
    _sprites[std::move(name)] = std::move(sprite);
    ++TextSpriteSetGeneration;
}

std::shared_ptr<const Sprite> TextSpriteSet::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

const std::shared_ptr<TextSpriteSet>& TextSpriteSet::Default() { return DefaultTextSpriteSet(); }

void TextSpriteSet::SetDefault(std::shared_ptr<TextSpriteSet> set) {
    // Null installs a new empty set, so Default never yields null.
    DefaultTextSpriteSet() = set ? std::move(set) : std::make_shared<TextSpriteSet>();
    ++TextSpriteSetGeneration;
}

uint64_t TextSpriteSet::Generation() { return TextSpriteSetGeneration.load(); }

}  // namespace VMR::Platform
