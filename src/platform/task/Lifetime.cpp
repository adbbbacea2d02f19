#include "platform/task/Lifetime.h"

#include <unordered_map>

namespace VMR::Platform::Detail {

namespace {
// An owner's liveness is made when its life is first asked for: most owners are never asked.
std::unordered_map<const void*, std::shared_ptr<Liveness>>& Owners() {
    thread_local std::unordered_map<const void*, std::shared_ptr<Liveness>> owners;
    return owners;
}
}  // namespace

void RegisterOwner(const void* address) {
    auto& slot = Owners()[address];
    // An address freed without ending its life (it should not happen) must not keep the old one alive.
    if (slot) slot->Target = nullptr;
    slot = nullptr;
}

void EndOwner(const void* address) noexcept {
    auto& owners = Owners();
    auto found = owners.find(address);
    if (found == owners.end()) return;
    if (found->second) found->second->Target = nullptr;
    owners.erase(found);
}

std::shared_ptr<Liveness> FindOwner(const void* address) noexcept {
    auto& owners = Owners();
    if (owners.empty()) return nullptr;
    auto found = owners.find(address);
    if (found == owners.end()) return nullptr;
    if (!found->second) found->second = std::make_shared<Liveness>(Liveness{address});
    return found->second;
}

}  // namespace VMR::Platform::Detail
