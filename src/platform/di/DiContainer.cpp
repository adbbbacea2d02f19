/*
 * Keeps one binding per registered type, builds instances on demand and drives their lifecycle. A
 * lookup probes this container's contract table, then its parents' tables, and the container that
 * holds the binding builds the instance there, recursing through its constructor's dependencies.
 * Start builds the eager services and initialises them, the tick calls walk cached lists of the
 * bindings with that role, and Dispose undoes it all in reverse. Bindings stay at fixed addresses,
 * because the table, the tick lists and the creation list all hold raw pointers to them.
 */
#include "platform/di/DiContainer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/core/PlatformLog.h"
#include "platform/di/DiDiagnostics.h"

namespace VMR::Platform {

namespace {
DiInitializeObserver& DiInitializeObserverSlot() {
    static DiInitializeObserver observer;
    return observer;
}
}  // namespace

void SetDiInitializeObserver(DiInitializeObserver observer) { DiInitializeObserverSlot() = std::move(observer); }

// The editor flag is copied from the parent here, so a later SetEditorRun on the parent does not
// reach containers that already exist.
DiContainer::DiContainer(DiContainer* parent) : _parent(parent), _editorRun(parent && parent->IsEditorRun()) {}

DiContainer::~DiContainer() { Dispose(); }

// Setting a type again replaces its function rather than adding a second entry. To<Impl>() relies
// on this: the cast stored when the binding was made assumed the contract type itself, and must
// become the one that starts from Impl.
void DiContainer::Binding::SetCast(std::type_index type, void* (*to)(void*)) {
    // CastCount counts both stores, so it is clamped before indexing the array: with six casts,
    // four are inline and two are in MoreCasts.
    const size_t inlined = CastCount < InlineCasts ? CastCount : InlineCasts;
    for (size_t i = 0; i < inlined; ++i)
        if (Casts[i].Type == type) {
            Casts[i].To = to;
            return;
        }
    for (Cast& cast : MoreCasts)
        if (cast.Type == type) {
            cast.To = to;
            return;
        }
    if (CastCount < InlineCasts) {
        Casts[CastCount] = {type, to};
    } else {
        MoreCasts.push_back({type, to});
    }
    ++CastCount;
}

void* (*DiContainer::Binding::CastFor(std::type_index type) const)(void*) {
    const size_t inlined = CastCount < InlineCasts ? CastCount : InlineCasts;
    for (size_t i = 0; i < inlined; ++i)
        if (Casts[i].Type == type) return Casts[i].To;
    for (const Cast& cast : MoreCasts)
        if (cast.Type == type) return cast.To;
    throw std::out_of_range("DiContainer: " + std::string(Name) + " is not bound as the type asked for");
}

// The types' names are hashed by their ends: the standard hash reads the whole mangled name, whose long
// namespace prefix the client's types share. Equal types have equal names, so this agrees with
// type_index's equality.
size_t DiContainer::HashOf(std::type_index type) noexcept {
    const char* name = type.name();
    const size_t length = std::strlen(name);
    const size_t tail = length < 16 ? length : 16;
    // Names shorter than 16 bytes leave the rest of the buffer zero. For a 40-character name,
    // bytes 24 to 31 go into low and 32 to 39 into high; the length is mixed in as well, so names
    // with equal ends but different lengths still tend to differ.
    unsigned char end[16] = {};
    std::memcpy(end, name + length - tail, tail);
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, end, 8);
    std::memcpy(&high, end + 8, 8);
    std::uint64_t hash = (low ^ (length * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    hash = (hash ^ (hash >> 31) ^ high) * 0x94D049BB133111EBull;
    return static_cast<size_t>(hash ^ (hash >> 29));
}

namespace {
// The slot of the key, or the empty one where it would go; the table always has an empty slot.
template <class Table, class Key>
auto& ProbeSlot(Table& table, const Key& key) {
    // The mask works only for a power-of-two size, which AddContract keeps by starting at 16 and
    // doubling. In a table of 16, a probe that starts at slot 15 goes on at slot 0.
    const size_t mask = table.size() - 1;
    for (size_t i = key.Hash & mask;; i = (i + 1) & mask) {
        auto& slot = table[i];
        if (!slot.Bound || (slot.Key.Hash == key.Hash && slot.Key.Type == key.Type)) return slot;
    }
}
}  // namespace

DiContainer::Binding* DiContainer::FindContract(const TypeKey& key) const {
    // An empty table would give a mask of all ones and an index out of range, so it must not reach
    // the probe.
    if (_contracts.empty()) return nullptr;
    return ProbeSlot(_contracts, key).Bound;
}

void* DiContainer::Find(const TypeKey& key) {
    for (DiContainer* container = this; container; container = container->_parent) {
        Binding* found = container->FindContract(key);
        // A disabled binding counts as absent, so the search goes on and a parent's binding of the
        // same type can answer.
        if (!found || found->Disabled) continue;
        Binding& binding = *found;
        // The instance is made by the container that holds the binding, not the one that was
        // asked, so a parent's service never receives dependencies from a child.
        void* instance = container->InstanceOf(binding);
        return binding.CastFor(key.Type)(instance);
    }
    return nullptr;
}

bool DiContainer::Has(const TypeKey& key) const {
    for (const DiContainer* container = this; container; container = container->_parent) {
        const Binding* found = container->FindContract(key);
        if (found && !found->Disabled) return true;
    }
    return false;
}

void DiContainer::ThrowUnbound(std::string_view name) {
    throw DiException("DiContainer: nothing is bound to " + std::string(name));
}

void DiContainer::AddContract(const TypeKey& key, std::string_view name, Binding& binding) {
    // Grows before the table would be more than half full: with 16 slots, the ninth contract gives
    // 18 > 16 and the table becomes 32. Entries are probed afresh because their home slot depends
    // on the new mask.
    if ((_contractCount + 1) * 2 > _contracts.size()) {
        std::vector<ContractSlot> old = std::move(_contracts);
        _contracts.assign(old.empty() ? 16 : old.size() * 2, ContractSlot{});
        for (const ContractSlot& slot : old)
            if (slot.Bound) ProbeSlot(_contracts, slot.Key) = slot;
    }
    ContractSlot& slot = ProbeSlot(_contracts, key);
    if (!slot.Bound) {
        slot.Key = key;
        slot.Bound = &binding;
        ++_contractCount;
        return;
    }
    if (!slot.Bound->Disabled) throw DiException("DiContainer: " + std::string(name) + " is bound twice");
    // A disabled binding gives up its slot to the new one. The slot was counted already, so
    // _contractCount stays as it is.
    slot.Bound = &binding;
}

DiContainer::Binding& DiContainer::NewBinding(const TypeKey& key, std::string_view name, void* (*cast)(void*),
                                              bool withRoles) {
    // Blocks hold 8, 16, 32 and so on. Growing the outer vector moves only the pointers to the
    // blocks, and the reserve means the push_back below does not reallocate once the contract is
    // in the table.
    if (_bindingBlocks.empty() || _blockUsed == _blockSize) {
        _blockSize = _bindingBlocks.empty() ? 8 : _blockSize * 2;
        _bindingBlocks.push_back(std::make_unique<Binding[]>(_blockSize));
        _blockUsed = 0;
        _bindings.reserve(_bindings.size() + _blockSize);
    }
    Binding& binding = _bindingBlocks.back()[_blockUsed];
    binding.Name = name;
    binding.WithRoles = withRoles;
    binding.SetCast(key.Type, cast);
    try {
        AddContract(key, name, binding);
    } catch (...) {
        // A type bound already: the slot stays free, as it was.
        binding = Binding();
        throw;
    }
    ++_blockUsed;
    _bindings.push_back(&binding);
    _tickingStale = true;
    return binding;
}

// An existing instance is returned before any other check, so services can still reach each other
// while Dispose runs; only building a new one is refused then.
void* DiContainer::InstanceOf(Binding& binding) {
    if (binding.Instance) return binding.Instance;
    if (binding.Constructing) throw DiException(CycleText(binding));
    if (!binding.Create) throw DiException("DiContainer: " + std::string(binding.Name) + " has no way to be created");
    if (_disposed) throw DiException("DiContainer: " + std::string(binding.Name) + " requested after disposal");
    binding.Constructing = true;
    _constructing.push_back(&binding);
    try {
        binding.Instance = binding.Create(*this);
    } catch (...) {
        binding.Constructing = false;
        _constructing.pop_back();
        throw;
    }
    binding.Constructing = false;
    _constructing.pop_back();
    // Runs after Instance is set, since it reads the role pointers from it.
    if (binding.FindRoles) binding.FindRoles(binding);
    // Dependencies finish construction first and so enter _created first; the reverse walk in
    // Dispose then destroys a service before those its constructor received.
    Own(binding);
    return binding.Instance;
}

void DiContainer::Own(Binding& binding) {
    _created.push_back(&binding);
    if (binding.Address) Detail::RegisterOwner(binding.Address(binding.Instance));
}

// The chain starts at the repeated binding and leaves out what led to it: with A, B, C under
// construction and B asked for again, it reads "B -> C -> B", and the two ends named are B and C.
std::string DiContainer::CycleText(const Binding& again) const {
    std::string chain;
    auto start = std::find(_constructing.begin(), _constructing.end(), &again);
    for (auto it = start; it != _constructing.end(); ++it) {
        chain += (*it)->Name;
        chain += " -> ";
    }
    chain += again.Name;
    const std::string_view other = _constructing.empty() ? again.Name : _constructing.back()->Name;
    return "DiContainer: construction cycle between " + std::string(again.Name) + " and " + std::string(other) + " (" + chain +
           "); declare one side as Lazy<T>";
}

void DiContainer::Start() {
    if (_started) return;
    // Set before anything is built, so a nested or repeated call returns at once, even after an
    // exception has left the first.
    _started = true;
    // Every eager service exists before the first Initialize runs.
    for (auto& binding : _bindings) {
        if (binding->Disabled || binding->Ready) continue;
        const bool eager = (binding->WithRoles && binding->RoleMask != 0) || binding->NonLazy;
        // Returns at once for a service already built as another's dependency.
        if (eager) InstanceOf(*binding);
    }
    for (auto& binding : _bindings) {
        if (binding->Disabled || binding->Ready || !binding->WithRoles || !binding->Initializable) continue;
        if (binding->Initialized) continue;
        binding->Initialized = true;
        if (const auto& observer = DiInitializeObserverSlot()) observer(*this, binding->Name);
        // Unlike the ticks and disposals, an exception here is not caught: it leaves Start, and
        // the later services are not initialised.
        binding->Initializable->Initialize();
    }
}

namespace {
// A failure is logged under the service's name and goes no further, so one service's exception
// does not stop the walk for the rest.
template <class Binding, class F>
void VisitRole(Binding& binding, F&& call) {
    if (binding.Disabled || binding.Ready || !binding.WithRoles || !binding.Instance) return;
    try {
        call(binding);
    } catch (const std::exception& e) {
        PlatformLog::Error("DiContainer | " + std::string(binding.Name) + ": " + e.what());
    } catch (...) {
        PlatformLog::Error("DiContainer | " + std::string(binding.Name) + ": unknown failure");
    }
}
}  // namespace

template <class F>
void DiContainer::ForEachRole(bool reverse, F&& call) {
    auto visit = [&](Binding& binding) { VisitRole(binding, call); };
    if (reverse) {
        for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) visit(**it);
    } else {
        // Index loop: a tick may resolve a lazy service, which never adds bindings but may grow _created.
        for (size_t i = 0; i < _bindings.size(); ++i) visit(*_bindings[i]);
    }
}

// The lists come from RoleMask, which is known before an instance exists: a type that ticks and
// late-ticks has mask 2 | 8 = 10 and enters lists 0 and 2. Bindings made without roles may be
// listed too; VisitRole skips them, along with disabled ones, at each visit.
template <class F>
void DiContainer::ForEachTicking(unsigned role, F&& call) {
    static constexpr unsigned ROLES[3] = {RoleTick, RoleFixedTick, RoleLateTick};
    if (_tickingStale) {
        _tickingStale = false;
        for (size_t r = 0; r < 3; ++r) {
            _ticking[r].clear();
            for (const auto& binding : _bindings) {
                if (binding->RoleMask & ROLES[r]) _ticking[r].push_back(binding);
            }
        }
    }
    const std::vector<Binding*>& list = _ticking[role == RoleTick ? 0 : role == RoleFixedTick ? 1 : 2];
    // Index loop, as over the bindings: a tick never adds bindings, but the list is the container's own.
    for (size_t i = 0; i < list.size(); ++i) VisitRole(*list[i], call);
}

void DiContainer::Tick() {
    // The loop may be attached before Start, as ticks do nothing until then.
    if (!_started || _disposed) return;
    ForEachTicking(RoleTick, [](Binding& binding) {
        if (binding.Tickable) binding.Tickable->Tick();
    });
}

void DiContainer::FixedTick() {
    if (!_started || _disposed) return;
    ForEachTicking(RoleFixedTick, [](Binding& binding) {
        if (binding.FixedTickable) binding.FixedTickable->FixedTick();
    });
}

void DiContainer::LateTick() {
    if (!_started || _disposed) return;
    ForEachTicking(RoleLateTick, [](Binding& binding) {
        if (binding.LateTickable) binding.LateTickable->LateTick();
    });
}

void DiContainer::Dispose() {
    if (_disposed) return;
    // Set first, so that a nested call, or the destructor after an explicit Dispose, returns at
    // once.
    _disposed = true;
    // The hooks capture this container, so they must be gone before it is. The loop therefore has
    // to outlive this call.
    if (_loop) {
        for (auto hook : _hooks) _loop->RemoveHook(hook);
        _hooks.clear();
        _loop = nullptr;
    }
    // Every instance's life ends before the first Dispose runs: one service's Dispose may cancel what
    // another's coroutine awaits, and that coroutine must not resume into a disposed service.
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        Binding& binding = **it;
        if (binding.Address && binding.Instance) Detail::EndOwner(binding.Address(binding.Instance));
    }
    // All role disposals finish before the first instance is destroyed, so a Dispose may still use
    // other services. A container that was never started skips them but still destroys what it
    // created.
    if (_started) {
        ForEachRole(true, [](Binding& binding) {
            if (binding.Disposable) binding.Disposable->Dispose();
        });
    }
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        Binding& binding = **it;
        if (binding.Destroy && binding.Instance) binding.Destroy(binding.Instance);
        // With the pointer cleared, a destructor that resolves an already destroyed service gets
        // an exception instead of a dangling pointer.
        binding.Instance = nullptr;
    }
    _created.clear();
}

// Call it once: a second call would add another three hooks. The ids are kept so that Dispose can
// remove them.
void DiContainer::AttachToLoop(PlayerLoop& loop) {
    _loop = &loop;
    _hooks.push_back(loop.AddHook(LoopStage::FixedUpdate, PlayerLoop::TickableOrder, [this] { FixedTick(); }));
    _hooks.push_back(loop.AddHook(LoopStage::Update, PlayerLoop::TickableOrder, [this] { Tick(); }));
    _hooks.push_back(loop.AddHook(LoopStage::LateUpdate, PlayerLoop::TickableOrder, [this] { LateTick(); }));
}

}  // namespace VMR::Platform
