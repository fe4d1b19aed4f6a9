// Services are plain classes that name what they need in their constructor; the container fills the
// parameters from left to right. A parameter is a reference to a contract, `All<T>`,
// `Named<T, "id">`, `Optional<T>`, `Container&`, or one of the binding's own arguments.
//
//     container.Bind<NamesService>(_nameCollection).As<INamesService>().Eager();
//
// Each binding has one instance, made on first request. When the container ends, whatever has a
// `Dispose()` gets that call, in reverse order of creation; then all are destroyed in that order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/type.h"

namespace Engine {

class Container;

/// A bound class with this base is created after the eager ones, and then initialised.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

namespace Detail {

/// An object given to a constructor by its type, ahead of the container's bindings.
struct Argument {
    Type type;
    std::shared_ptr<void> object;
};

template <class T>
std::shared_ptr<T> Unowned(T& object) {
    return {std::shared_ptr<void>(), &object};
}

template <class T>
Argument ToArgument(T value) {
    return {Type::Of<T>(), std::make_shared<T>(std::move(value))};
}
template <class T>
Argument ToArgument(std::shared_ptr<T> asset) {
    return {Type::Of<T>(), std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset))};
}
template <class T>
Argument ToArgument(std::reference_wrapper<T> reference) {
    return ToArgument(Unowned(reference.get()));
}
template <class T>
Argument ToArgument(Handle<T> handle) {
    return ToArgument(Unowned(*handle));
}

struct Binding {
    struct Contract {
        Type type;
        void* (*cast)(void* instance);
        /// Compared first: telling two classes apart by name takes a string comparison.
        std::size_t hash = type.Hash();
    };

    Type type;
    std::vector<Contract> contracts;
    bool hasListedContracts = false;
    std::string id;
    bool isEager = false;
    bool isDisposedFirst = false;
    std::function<std::shared_ptr<void>(Container&)> create;
    void (*initialize)(void* instance) = nullptr;
    void (*dispose)(void* instance) = nullptr;
    Lifetime (*lifetimeOf)(void* instance) = nullptr;

    std::shared_ptr<void> instance;
    Lifetime lifetime;
};

/// What each contract and id was last found as. Any change to the bindings forgets it all.
class Lookups {
public:
    struct Found {
        Binding* binding;
        const Binding::Contract* contract;
    };

    const Found* Find(Type contract, std::string_view id) const {
        const auto found = _found.find({contract, std::string(id)});
        return found == _found.end() ? nullptr : &found->second;
    }
    void Remember(Type contract, std::string_view id, Found found) {
        _found.insert_or_assign({contract, std::string(id)}, found);
    }
    void Forget() { _found.clear(); }

private:
    struct Key {
        Type contract;
        std::string id;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return key.contract.Hash() ^ std::hash<std::string>()(key.id);
        }
    };

    std::unordered_map<Key, Found, KeyHash> _found;
};

}  // namespace Detail

/// Says more about a binding. Without `As`, it is found by its own class.
template <class T>
class Binder {
public:
    Binder(Detail::Binding& binding, Detail::Lookups& lookups)
        : _binding(binding), _lookups(lookups) {}

    /// The types that it can be asked for. List `T` too, if its own class is one of them.
    template <class... Contracts>
    Binder As() {
        if (!std::exchange(_binding.hasListedContracts, true)) {
            _binding.contracts.clear();
        }
        (_binding.contracts.push_back({Type::Of<Contracts>(), &Cast<Contracts>}), ...);
        _lookups.Forget();
        return *this;
    }

    /// It is asked for as `Named<Contract, "id">`.
    Binder WithId(std::string id) {
        _binding.id = std::move(id);
        _lookups.Forget();
        return *this;
    }

    /// It is created as soon as all installers have run.
    Binder Eager() {
        _binding.isEager = true;
        return *this;
    }

    /// It is disposed while every other service is still whole.
    Binder DisposedFirst() {
        _binding.isDisposedFirst = true;
        return *this;
    }

private:
    template <class Contract>
    static void* Cast(void* instance) {
        Contract* contract = static_cast<T*>(instance);
        return contract;
    }

    Detail::Binding& _binding;
    Detail::Lookups& _lookups;
};

class Container {
public:
    /// A child sees everything of its parent.
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Binds a new `T`. Each argument serves the constructor's parameter of its type: an asset, a
    /// handle or a `std::ref` as a reference to its target, anything else as itself.
    template <class T, class... Args>
    Binder<T> Bind(Args... args) {
        return Add<T>([arguments = Arguments{Detail::ToArgument(std::move(args))...}](
                          Container& c) { return std::shared_ptr<T>(c.New<T>(arguments)); });
    }

    /// Binds an asset, or any other shared object.
    template <class T>
    Binder<T> BindInstance(std::shared_ptr<T> instance) {
        return Add<T>([instance](Container&) { return instance; });
    }

    /// Binds a scene component.
    template <class T>
    Binder<T> BindInstance(Handle<T> instance) {
        return Add<T>([instance](Container&) {
            return instance ? Detail::Unowned(*instance) : std::shared_ptr<T>();
        });
    }

    /// Binds an object that outlives the container.
    template <class T>
    Binder<T> BindReference(T& instance) {
        return BindInstance(Detail::Unowned(instance));
    }

    /// Binds what `find` returns on first request; the container does not own it.
    template <class T>
    Binder<T> BindFrom(std::function<T&(Container&)> find) {
        return Add<T>([find](Container& c) { return Detail::Unowned(find(c)); });
    }

    /// Binds the `T` of a child container that `install` fills on first request.
    template <class T>
    Binder<T> BindFromSubContainer(std::function<void(Container&)> install) {
        Binder<T> binder = BindFrom<T>(
            [install](Container& c) -> T& { return c.AddChild(install).template Resolve<T>(); });
        _bindings.back()->initialize = nullptr;  // The child does both.
        _bindings.back()->dispose = nullptr;
        return binder;
    }

    /// A missing, ambiguous or circular dependency throws an error that names the chain.
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(Find(Type::Of<T>(), id, true));
    }

    /// Null if nothing is bound to it.
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(Find(Type::Of<T>(), id, false));
    }

    /// Everything bound to the contract, in binding order.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (void* instance : FindAll(Type::Of<T>())) {
            all.push_back(static_cast<T*>(instance));
        }
        return all;
    }

    /// Builds a `T` that the caller owns. Arguments are matched by type, as for `Bind`, but values
    /// last only for the call: pass `std::ref` for what the object keeps a reference to.
    template <class T, class... Args>
    std::unique_ptr<T> Make(Args... args) {
        return New<T>({Detail::ToArgument(std::move(args))...});
    }

    /// Calls `method` with its parameters filled.
    template <class T, class Class, class... Parameters>
    void Call(T& object, void (Class::*method)(Parameters...));

    /// Creates the eager bindings, then creates and initialises the initialisable ones.
    void Start();
    /// Calls `Dispose` on the instances, which stay alive until the container is destroyed.
    void Dispose();

private:
    using Arguments = std::vector<Detail::Argument>;
    template <class Made>
    class Filler;

    template <class T>
    Binder<T> Add(std::function<std::shared_ptr<void>(Container&)> create);
    template <class T, class... Fillers>
    std::unique_ptr<T> New(const Arguments& arguments);

    Container& AddChild(const std::function<void(Container&)>& install);
    void* Find(Type contract, std::string_view id, bool isRequired);
    void* FindForParameter(Type contract, const Arguments& arguments);
    std::vector<void*> FindAll(Type contract);
    void* InstanceOf(Detail::Binding& binding);
    [[noreturn]] void Fail(const std::string& problem) const;

    Container* _parent;
    std::shared_ptr<std::vector<const Detail::Binding*>> _chain;  ///< What is being created now.
    std::vector<std::unique_ptr<Detail::Binding>> _bindings;
    Detail::Lookups _lookups;
    std::vector<Detail::Binding*> _created;
    bool _isDisposed = false;
};

/// A constructor parameter: everything bound to `T`, in binding order.
template <class T>
struct All : std::vector<T*> {
    static All Inject(Container& container) { return {container.ResolveAll<T>()}; }
};

/// A constructor parameter: the `T`, or null if none is bound.
template <class T>
struct Optional {
    static Optional Inject(Container& container) { return {container.TryResolve<T>()}; }

    T* pointer = nullptr;
};

template <std::size_t N>
struct BindingId {
    constexpr BindingId(const char (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            text[i] = literal[i];
        }
    }

    char text[N]{};
};

/// A constructor parameter: the `T` that was bound with this id.
template <class T, BindingId Id>
class Named {
public:
    Named(T& instance) : _instance(&instance) {}
    static Named Inject(Container& container) { return container.Resolve<T>(Id.text); }

    T& operator*() const { return *_instance; }
    T* operator->() const { return _instance; }

private:
    T* _instance;
};

/// Converts to whatever a parameter needs.
template <class Made>
class Container::Filler {
    template <class T>
    static constexpr bool InjectsItself = requires(Container& c) { T::Inject(c); };

public:
    Filler(Container& container, const Arguments& arguments)
        : _container(container), _arguments(arguments) {}

    template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Made> && !InjectsItself<T>)
    operator T&() const {
        return *static_cast<T*>(_container.FindForParameter(Type::Of<T>(), _arguments));
    }

    template <class T>
        requires InjectsItself<T>
    operator T() const {
        return T::Inject(_container);
    }

private:
    Container& _container;
    const Arguments& _arguments;
};

template <class T>
Binder<T> Container::Add(std::function<std::shared_ptr<void>(Container&)> create) {
    Detail::Binding& binding = *_bindings.emplace_back(std::make_unique<Detail::Binding>());
    binding.type = Type::Of<T>();
    binding.contracts.push_back({binding.type, [](void* instance) { return instance; }});
    binding.create = std::move(create);
    if constexpr (std::is_base_of_v<IInitializable, T>) {
        binding.initialize = [](void* instance) {
            static_cast<IInitializable*>(static_cast<T*>(instance))->Initialize();
        };
    }
    if constexpr (requires(T& instance) { instance.Dispose(); }) {
        binding.dispose = [](void* instance) { static_cast<T*>(instance)->Dispose(); };
    }
    if constexpr (std::is_base_of_v<Owner, T>) {
        binding.lifetimeOf = [](void* instance) {
            return static_cast<T*>(instance)->GetLifetime();
        };
    }
    _lookups.Forget();
    return Binder<T>(binding, _lookups);
}

template <class T, class... Fillers>
std::unique_ptr<T> Container::New(const Arguments& arguments) {
    static_assert(!std::is_abstract_v<T>, "An abstract class cannot be created");
    if constexpr (std::is_constructible_v<T, Fillers...>) {
        // Braces evaluate from left to right.
        return std::unique_ptr<T>(new T{Fillers(*this, arguments)...});
    } else if constexpr (sizeof...(Fillers) < 40) {
        return New<T, Fillers..., Filler<T>>(arguments);
    } else {
        static_assert(sizeof(T) == 0, "No public constructor whose parameters can be filled");
    }
}

template <class T, class Class, class... Parameters>
void Container::Call(T& object, void (Class::*method)(Parameters...)) {
    struct Invocation {
        Invocation(T& target, void (Class::*call)(Parameters...), Parameters... parameters) {
            (target.*call)(std::forward<Parameters>(parameters)...);
        }
    };
    const Arguments none;
    Invocation{object, method, ((void)sizeof(Parameters), Filler<Invocation>(*this, none))...};
}

}  // namespace Engine
