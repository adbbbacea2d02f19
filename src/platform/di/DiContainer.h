#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/TypeName.h"
#include "platform/di/Roles.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/task/Lifetime.h"

namespace VMR::Platform {

class DiException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DiContainer;

// A dependency resolved on first use, so two services that hold each other can both be created at start.
template <class T>
class Lazy {
public:
    explicit Lazy(DiContainer& container) : _container(&container) {}
    T& Get() const;
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

private:
    DiContainer* _container;
    mutable T* _value = nullptr;
};

namespace Detail {
template <class T>
struct IsLazy : std::false_type {};
template <class T>
struct IsLazy<Lazy<T>> : std::true_type {};

template <class T>
concept HasInject = requires { typename T::Inject; };
// The address a member coroutine of any of its bases finds the instance by.
template <class T>
const void* OwnerAddress(void* instance) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(static_cast<T*>(instance));
    } else {
        return instance;
    }
}
template <class T>
concept HasInjectMethod = requires { typename T::InjectMethod; };
}  // namespace Detail

class DiContainer {
public:
    struct Binding;
    static constexpr unsigned RoleInitialize = 1;
    static constexpr unsigned RoleTick = 2;
    static constexpr unsigned RoleFixedTick = 4;
    static constexpr unsigned RoleLateTick = 8;
    static constexpr unsigned RoleDispose = 16;

    // Fluent set-up of one binding; the binding exists (in binding order) from the moment Bind is called.
    template <class T>
    class BindingBuilder {
    public:
        BindingBuilder(DiContainer& container, Binding& binding) : _container(container), _binding(binding) {}

        // Single instance (the default); reads like the binding tables.
        BindingBuilder& AsSingle() { return *this; }
        // Created at start even without a role.
        BindingBuilder& NonLazy() {
            _binding.NonLazy = true;
            return *this;
        }
        // Dropped unless the container runs in the editor (development).
        BindingBuilder& EditorOnly() {
            if (!_container.IsEditorRun()) _binding.Disabled = true;
            return *this;
        }
        // Binds the contract to an implementation type built by the container.
        template <class Impl>
            requires std::is_base_of_v<T, Impl>
        BindingBuilder& To() {
            _container.SetFactory<Impl>(_binding);
            _binding.SetCast(std::type_index(typeid(T)), &CastTo<T, Impl>);
            _binding.Name = NameOf<Impl>;
            return *this;
        }
        // The same instance also answers for one of its bases (an interface its users know it by).
        template <class Base>
            requires std::is_base_of_v<Base, T>
        BindingBuilder& AlsoAs() {
            _container.AddContract<Base>(_binding);
            _binding.SetCast(std::type_index(typeid(Base)), &CastTo<Base, T>);
            return *this;
        }
        // A ready instance owned elsewhere; it gets no role calls.
        BindingBuilder& FromInstance(T& instance) {
            _binding.Instance = &instance;
            _binding.Ready = true;
            _binding.Create = nullptr;
            return *this;
        }
        // A ready instance the container owns; it gets no role calls.
        BindingBuilder& FromInstance(std::unique_ptr<T> instance) {
            T* raw = instance.release();
            _binding.Instance = raw;
            _binding.Ready = true;
            _binding.Destroy = [](void* p) { delete static_cast<T*>(p); };
            _binding.Address = &Detail::OwnerAddress<T>;
            _binding.Create = nullptr;
            _container.Own(_binding);
            return *this;
        }
        BindingBuilder& FromMethod(std::function<std::unique_ptr<T>(DiContainer&)> factory) {
            _binding.Create = [factory](DiContainer& container) -> void* { return factory(container).release(); };
            _binding.Destroy = [](void* p) { delete static_cast<T*>(p); };
            _binding.Address = &Detail::OwnerAddress<T>;
            return *this;
        }

    private:
        DiContainer& _container;
        Binding& _binding;
    };

    // From the instance to each type it is bound as: one to four of them mostly, found by a glance down
    // the list.
    struct Cast {
        std::type_index Type = std::type_index(typeid(void));
        void* (*To)(void*) = nullptr;
    };
    struct Binding {
        // The compile-time name, which lives as long as the program.
        std::string_view Name;
        // The first casts live in the binding, without an allocation of their own; any more go beside.
        static constexpr size_t InlineCasts = 4;
        Cast Casts[InlineCasts];
        size_t CastCount = 0;
        std::vector<Cast> MoreCasts;
        void SetCast(std::type_index type, void* (*to)(void*));
        // Throws std::out_of_range for a type the binding is not bound as.
        void* (*CastFor(std::type_index type) const)(void*);
        std::function<void*(DiContainer&)> Create;
        void (*Destroy)(void*) = nullptr;
        // Where the instance is registered as the owner of its coroutines.
        const void* (*Address)(void*) = nullptr;
        void (*FindRoles)(Binding&) = nullptr;
        void* Instance = nullptr;
        bool Ready = false;
        bool WithRoles = false;
        bool NonLazy = false;
        bool Disabled = false;
        bool Constructing = false;
        bool Initialized = false;
        IInitializable* Initializable = nullptr;
        ITickable* Tickable = nullptr;
        IFixedTickable* FixedTickable = nullptr;
        ILateTickable* LateTickable = nullptr;
        IDisposable* Disposable = nullptr;
        unsigned RoleMask = 0;
    };

    explicit DiContainer(DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const { return _parent; }
    bool IsEditorRun() const { return _editorRun; }
    void SetEditorRun(bool editorRun) { _editorRun = editorRun; }

    // Bound as itself only: resolvable, never given role calls.
    template <class T>
    BindingBuilder<T> Bind() {
        Binding& binding = NewBinding<T>(false);
        if constexpr (!std::is_abstract_v<T>) SetFactory<T>(binding);
        return BindingBuilder<T>(*this, binding);
    }
    // Bound with its interfaces (the container's roles) and itself.
    template <class T>
    BindingBuilder<T> BindInterfacesAndSelfTo() {
        Binding& binding = NewBinding<T>(true);
        SetFactory<T>(binding);
        return BindingBuilder<T>(*this, binding);
    }

    template <class T>
    T& Resolve() {
        if (T* found = TryResolve<T>()) return *found;
        ThrowUnbound(NameOf<T>);
    }
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(KeyOf<T>()));
    }
    template <class T>
    bool HasBinding() const {
        return Has(KeyOf<T>());
    }

    // Builds an unbound object with its dependencies from this container.
    template <class T>
    std::unique_ptr<T> Instantiate() {
        return std::unique_ptr<T>(Construct<T>());
    }
    // Calls object.Construct(deps...) when the type declares `using InjectMethod = Deps<...>;`.
    template <class T>
    void InjectInto(T& object) {
        if constexpr (Detail::HasInjectMethod<T>) CallConstruct(object, typename T::InjectMethod{});
    }

    // Creates every service bound with a role (and every non-lazy one), all before the first Initialize,
    // then initialises in binding order. A construction cycle without Lazy fails here, naming both ends.
    void Start();
    void Tick();
    void FixedTick();
    void LateTick();
    // Role disposals in reverse binding order, then the owned instances go in reverse creation order.
    void Dispose();
    bool IsStarted() const { return _started; }
    bool IsDisposed() const { return _disposed; }

    // Ticks, late ticks and fixed ticks from the loop, after the engine's component updates.
    void AttachToLoop(PlayerLoop& loop);

private:
    template <class T>
    friend class Lazy;

    // Read at compile time: no name-reading function is emitted per bound type.
    template <class T>
    static constexpr std::string_view NameOf = TypeName<T>();

    template <class Contract, class Impl>
    static void* CastTo(void* impl) {
        return static_cast<Contract*>(static_cast<Impl*>(impl));
    }

    template <class Contract>
    void AddContract(Binding& binding) {
        AddContract(KeyOf<Contract>(), NameOf<Contract>, binding);
    }

    template <class T>
    Binding& NewBinding(bool withRoles) {
        return NewBinding(KeyOf<T>(), NameOf<T>, &CastTo<T, T>, withRoles);
    }

    // A type with its hash, taken once a type: a start looks the same types up hundreds of times, through
    // each container up the chain.
    struct TypeKey {
        std::type_index Type;
        size_t Hash;
        bool operator==(const TypeKey& other) const { return Type == other.Type; }
    };
    static size_t HashOf(std::type_index type) noexcept;
    template <class T>
    static TypeKey KeyOf() {
        static const size_t hash = HashOf(std::type_index(typeid(T)));
        return {std::type_index(typeid(T)), hash};
    }

    // The type-independent halves of the templates, compiled once instead of once a bound type.
    void* Find(const TypeKey& key);
    bool Has(const TypeKey& key) const;
    [[noreturn]] static void ThrowUnbound(std::string_view name);
    void AddContract(const TypeKey& key, std::string_view name, Binding& binding);
    Binding& NewBinding(const TypeKey& key, std::string_view name, void* (*cast)(void*), bool withRoles);

    template <class Impl>
    void SetFactory(Binding& binding) {
        // A plain function, so that every bound type shares one instantiation of the std::function.
        _tickingStale = true;
        binding.Create = &CreateOf<Impl>;
        binding.Destroy = [](void* p) { delete static_cast<Impl*>(p); };
        binding.Address = &Detail::OwnerAddress<Impl>;
        binding.FindRoles = [](Binding& b) {
            auto* impl = static_cast<Impl*>(b.Instance);
            if constexpr (std::is_base_of_v<IInitializable, Impl>) b.Initializable = impl;
            if constexpr (std::is_base_of_v<ITickable, Impl>) b.Tickable = impl;
            if constexpr (std::is_base_of_v<IFixedTickable, Impl>) b.FixedTickable = impl;
            if constexpr (std::is_base_of_v<ILateTickable, Impl>) b.LateTickable = impl;
            if constexpr (std::is_base_of_v<IDisposable, Impl>) b.Disposable = impl;
        };
        // Roles are known from the type alone, so eager creation is decided before anything exists.
        binding.RoleMask = (std::is_base_of_v<IInitializable, Impl> ? RoleInitialize : 0u) |
                           (std::is_base_of_v<ITickable, Impl> ? RoleTick : 0u) |
                           (std::is_base_of_v<IFixedTickable, Impl> ? RoleFixedTick : 0u) |
                           (std::is_base_of_v<ILateTickable, Impl> ? RoleLateTick : 0u) |
                           (std::is_base_of_v<IDisposable, Impl> ? RoleDispose : 0u);
    }

    template <class Impl>
    static void* CreateOf(DiContainer& container) {
        return container.Construct<Impl>();
    }

    template <class T>
    T* Construct() {
        if constexpr (Detail::HasInject<T>) {
            return ConstructWith<T>(typename T::Inject{});
        } else {
            return new T();
        }
    }
    template <class T, class... D>
    T* ConstructWith(Deps<D...>) {
        return new T(Argument<D>()...);
    }
    template <class T, class... D>
    void CallConstruct(T& object, Deps<D...>) {
        object.Construct(Argument<D>()...);
    }
    template <class D>
    decltype(auto) Argument() {
        if constexpr (Detail::IsLazy<D>::value) {
            return D(*this);
        } else if constexpr (std::is_same_v<D, DiContainer>) {
            return static_cast<DiContainer&>(*this);
        } else {
            return static_cast<D&>(Resolve<D>());
        }
    }

    void* InstanceOf(Binding& binding);
    void Own(Binding& binding);
    std::string CycleText(const Binding& again) const;
    template <class F>
    void ForEachRole(bool reverse, F&& call);
    // Every frame's three walks go over the bindings that tick only, of the given role.
    template <class F>
    void ForEachTicking(unsigned role, F&& call);

    DiContainer* _parent;
    bool _editorRun = false;
    bool _started = false;
    bool _disposed = false;
    // The bindings in binding order. They are made in blocks, each twice the one before, rather than one
    // allocation each; a binding never moves, as the contracts and the lists point at it.
    std::vector<std::unique_ptr<Binding[]>> _bindingBlocks;
    size_t _blockSize = 0;
    size_t _blockUsed = 0;
    std::vector<Binding*> _bindings;
    // The contracts by type, in a table of open addressing kept at most half full: a container is filled
    // once, never loses a contract and is read many times. A slot without a binding is empty.
    struct ContractSlot {
        TypeKey Key{std::type_index(typeid(void)), 0};
        Binding* Bound = nullptr;
    };
    Binding* FindContract(const TypeKey& key) const;
    std::vector<ContractSlot> _contracts;
    size_t _contractCount = 0;
    std::vector<Binding*> _created;
    std::vector<const Binding*> _constructing;
    // For each of tick, fixed tick and late tick, the bindings whose type has that role, in binding order;
    // taken again after a binding or its implementation changed. Each frame's walk reads its own list only.
    std::vector<Binding*> _ticking[3];
    bool _tickingStale = true;
    PlayerLoop* _loop = nullptr;
    std::vector<PlayerLoop::HookId> _hooks;
};

template <class T>
T& Lazy<T>::Get() const {
    if (!_value) _value = &_container->Resolve<T>();
    return *_value;
}

}  // namespace VMR::Platform
