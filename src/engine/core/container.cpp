/*
 * Looks up services by contract, creating each on first request and keeping it. Find searches its
 * own bindings, then the parent's, and InstanceOf lets a binding's creator call back into the
 * container for what it needs. The bindings under construction form a chain, shared by a whole
 * tree of containers, that reveals cycles and explains failures. Instances are recorded in the
 * order in which they are finished, and the destructor releases them backwards.
 */
#include "engine/core/container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

using Detail::Binding;

const Binding::Contract* FindContract(const Binding& binding, Type type, std::size_t hash) {
    for (const Binding::Contract& contract : binding.contracts) {
        // The hash is a quick filter; comparing the types settles collisions.
        if (contract.hash == hash && contract.type == type) {
            return &contract;
        }
    }
    return nullptr;
}

/// A scene component can be destroyed while it is still bound.
bool IsGone(const Binding& binding) {
    return binding.lifetimeOf && !binding.lifetime.IsAlive();
}

}  // namespace

Container::Container(Container* parent)
    : _parent(parent),
      _chain(parent ? parent->_chain : std::make_shared<std::vector<const Binding*>>()) {}

Container::~Container() {
    // Every dispose step runs before the first release, so it can still reach other services. What
    // an instance asked for while it was created was finished earlier, and so is released later.
    Dispose();
    while (!_created.empty()) {
        _created.back()->instance.reset();
        _created.pop_back();
    }
}

void Container::Start() {
    // By index, since creating an instance may bind more and move the vector's storage. The eager
    // ones all exist before the first is initialised.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i]->isEager) {
            InstanceOf(*_bindings[i]);
        }
    }
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (Binding& binding = *_bindings[i]; binding.initialize) {
            void* instance = InstanceOf(binding);
            Guarded([&] { binding.initialize(instance); });
        }
    }
}

void Container::Dispose() {
    if (std::exchange(_isDisposed, true)) {
        return;
    }
    std::vector<Binding*> order(_created.rbegin(), _created.rend());
    // Created as A, B, C with A marked, they are disposed as A, C, B.
    std::stable_partition(order.begin(), order.end(),
                          [](const Binding* binding) { return binding->isDisposedFirst; });
    for (Binding* binding : order) {
        if (binding->dispose && !IsGone(*binding)) {
            Guarded([&] { binding->dispose(binding->instance.get()); });
        }
    }
}

Container& Container::AddChild(const std::function<void(Container&)>& install) {
    // Bound like a service, the child ends before whatever its own services were made from.
    auto child = std::make_shared<Container>(this);
    install(*child);
    child->Start();
    BindInstance(child).As<>();
    InstanceOf(*_bindings.back());
    // The instance exists, so this is not called again; clearing it drops whatever it captured,
    // which could otherwise keep the child alive.
    _bindings.back()->create = nullptr;
    return *child;
}

void* Container::Find(Type contract, std::string_view id, bool isRequired) {
    if (contract == Type::Of<Container>()) {
        return this;
    }
    if (const Detail::Lookups::Found* known = _lookups.Find(contract, id)) {
        const Detail::Lookups::Found found = *known;  // Creating the instance may bind more.
        return found.contract->cast(InstanceOf(*found.binding));
    }
    const auto name = [&] {
        return id.empty() ? contract.Name() : Format("{0} \"{1}\"", contract, id);
    };
    const std::size_t hash = contract.Hash();
    Binding* found = nullptr;
    for (const auto& binding : _bindings) {
        if (binding->id == id && FindContract(*binding, contract, hash)) {
            // Only duplicates within one container are an error; a binding here hides one of the
            // parent's.
            if (found) {
                Fail(name() + " is bound more than once");
            }
            found = binding.get();
        }
    }
    if (found) {
        const Binding::Contract* asked = FindContract(*found, contract, hash);
        _lookups.Remember(contract, id, {found, asked});
        return asked->cast(InstanceOf(*found));
    }
    if (_parent) {
        // The parent creates the instance, so its dependencies come from the parent's bindings and
        // not from this container's.
        return _parent->Find(contract, id, isRequired);
    }
    if (isRequired) {
        Fail(name() + " is not bound");
    }
    return nullptr;
}

// Arguments match by exact type and come before bindings; one that is null fails instead of
// falling back to a binding.
void* Container::FindForParameter(Type contract, const Arguments& arguments) {
    for (const Detail::Argument& argument : arguments) {
        if (argument.type == contract) {
            if (!argument.object) {
                Fail(Format("The argument {0} is not set", contract));
            }
            return argument.object.get();
        }
    }
    return Find(contract, {}, true);
}

// Ignores ids, creates what does not exist yet, and lists its own before the parent's; the result
// is empty if nothing matches.
std::vector<void*> Container::FindAll(Type contract) {
    const std::size_t hash = contract.Hash();
    std::vector<void*> all;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        if (const Binding::Contract* found = FindContract(binding, contract, hash)) {
            all.push_back(found->cast(InstanceOf(binding)));
        }
    }
    if (_parent) {
        const std::vector<void*> inherited = _parent->FindAll(contract);
        all.insert(all.end(), inherited.begin(), inherited.end());
    }
    return all;
}

void* Container::InstanceOf(Binding& binding) {
    if (!binding.instance) {
        // A binding asked for again while still under construction is a cycle. If A needs B and B
        // needs A, the message ends in "while creating A -> B".
        if (std::find(_chain->begin(), _chain->end(), &binding) != _chain->end()) {
            Fail(Format("{0} depends on itself", binding.type));
        }
        _chain->push_back(&binding);
        try {
            binding.instance = binding.create(*this);
        } catch (...) {
            // The chain outlives the failure, so it must be unwound, or later look-ups would
            // report false cycles.
            _chain->pop_back();
            throw;
        }
        _chain->pop_back();
        if (!binding.instance) {
            Fail(Format("The instance of {0} is not set", binding.type));
        }
        if (binding.lifetimeOf) {
            binding.lifetime = binding.lifetimeOf(binding.instance.get());
        }
        _created.push_back(&binding);
    }
    if (IsGone(binding)) {
        Fail(Format("The instance of {0} has been destroyed", binding.type));
    }
    return binding.instance.get();
}

void Container::Fail(const std::string& problem) const {
    std::string chain;
    for (const Binding* binding : *_chain) {
        chain += (chain.empty() ? ", while creating " : " -> ") + binding->type.Name();
    }
    throw std::runtime_error(problem + chain);
}

}  // namespace Engine
