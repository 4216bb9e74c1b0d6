#pragma once

#include "engine/Reflection/TypeOf.h"

namespace engine {

class Container;

/// The one instance of a binding: a plain service that the container owns, or a component.
struct Service {
    std::shared_ptr<void> owner;  ///< Empty for a component.
    Ref<Object> component;
    void* address = nullptr;
};

/// How a container comes by one service, and the types that it is asked for under.
struct Binding {
    struct Contract {
        const reflection::Type* type;
        void* (*cast)(void* service);
    };

    std::vector<Contract> contracts;  ///< Its own type first.
    std::function<Service(Container&)> make;
    bool isMadeHere = true;  ///< By the container, which then calls its `Construct` operations too.
    bool isMadeAtOnce = false;
    Service service;
};

/// Refines the binding that was just added.
template <class T>
class Binder {
public:
    explicit Binder(Binding& binding) : binding(binding) { as<T>(); }

    /// The service is also what is given for these bases and interfaces.
    template <class... Contracts>
    Binder& as() {
        (binding.contracts.push_back({&reflection::typeOf<Contracts>(), cast<Contracts>}), ...);
        return *this;
    }
    /// It is made when the container starts, not when it is first asked for.
    Binder& atOnce() {
        binding.isMadeAtOnce = true;
        return *this;
    }

private:
    template <class Contract>
    static void* cast(void* service) {
        Contract* part = static_cast<T*>(service);
        return part;
    }

    Binding& binding;
};

}  // namespace engine
