#include "platform/task/Lifetime.h"

#include <unordered_map>

namespace VMR::Platform::Detail {

namespace {
std::unordered_map<const void*, std::shared_ptr<Liveness>>& Owners() {
    thread_local std::unordered_map<const void*, std::shared_ptr<Liveness>> owners;
    return owners;
}
}  // namespace

std::shared_ptr<Liveness> RegisterOwner(const void* address) {
    auto& slot = Owners()[address];
    // An address freed without ending its life (it should not happen) must not keep the old one alive.
    if (slot) slot->Target = nullptr;
    slot = std::make_shared<Liveness>(Liveness{address});
    return slot;
}

void EndOwner(const void* address) noexcept {
    auto& owners = Owners();
    auto found = owners.find(address);
    if (found == owners.end()) return;
    found->second->Target = nullptr;
    owners.erase(found);
}

std::shared_ptr<Liveness> FindOwner(const void* address) noexcept {
    auto& owners = Owners();
    if (owners.empty()) return nullptr;
    auto found = owners.find(address);
    return found == owners.end() ? nullptr : found->second;
}

}  // namespace VMR::Platform::Detail
