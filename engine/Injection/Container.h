#pragma once

#include "engine/Injection/Binding.h"
#include "engine/Injection/Lifecycle.h"
#include "engine/Reflection/Value.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Search.h"

namespace engine {

/// Makes each bound service once, when it is first asked for, and hands services to those who need them: to plain
/// services through their constructors, to components through their operations named `Construct`.
///
/// Either takes `Shared<T>` for a plain service or an asset, `Ref<T>` for a component, a `List` of such for everything
/// bound as `T`, and `Shared<Container>` for the container itself. What a container lacks, its parent gives.
/// A missing or ambiguous binding and a cycle of constructors throw an `Error`.
class Container : public std::enable_shared_from_this<Container> {
public:
    static Shared<Container> create(Shared<Container> parent = nullptr);
    ~Container();

    /// A plain service, made with its constructor of the fewest parameters.
    template <class T>
    Binder<T> bind() {
        return bindFactory<T>([](Container& container) { return container.construct<T>(); });
    }
    /// `factory` takes the container and answers a `Shared<T>`.
    template <class T, class Factory>
    Binder<T> bindFactory(Factory factory) {
        return Binder<T>(add([factory](Container& container) { return serviceOf(Shared<T>(factory(container))); }));
    }
    /// This very service, asset or component.
    template <class T>
    Binder<T> bindInstance(Shared<T> instance) {
        return Binder<T>(addExisting([instance](Container&) { return serviceOf(instance); }));
    }
    template <class T>
    Binder<T> bindInstance(Ref<T> component) {
        return Binder<T>(addExisting([component](Container&) { return serviceOf(component); }));
    }
    /// A new component on a new object of that name, which lasts as long as the container's scope.
    template <class T>
    Binder<T> bindNewComponent(std::string objectName) {
        return Binder<T>(add([objectName](Container& container) {
            return serviceOf(Ref<T>(container.createHost(objectName).addComponent<T>()));
        }));
    }
    /// The first such component in the scene, on inactive objects too.
    template <class T>
    Binder<T> bindFromHierarchy() {
        return Binder<T>(addExisting([](Container&) { return serviceOf(findComponent<T>(Inactive::Include)); }));
    }

    template <class T>
    using Handle = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, Shared<T>>;

    template <class T>
    Handle<T> resolve() {
        return supply<Handle<T>>();
    }
    /// In the order of binding, this container's before its parent's.
    template <class T>
    List<Handle<T>> resolveAll() {
        return supply<List<Handle<T>>>();
    }

    /// `resolve` for those who know the type only at run time: `wanted` is a `Shared`, a `Ref` or a `List` of such.
    void fill(reflection::View wanted);

    /// Calls every `Construct` of the component, those of its bases first.
    void inject(Component& component);
    /// The same for all components of the object and its descendants, active or not. Failures are logged.
    void injectTree(SceneObject& root);

    /// Like `engine::instantiate`, but the copy is injected before its `onCreate`.
    template <class T>
    Ref<T> instantiate(Ref<T> original, const Placement& placement = {}) {
        return Ref<T>::fromId(instantiateNode(*original, placement, [this](auto& copy) { injectTree(copy); }).id());
    }
    template <class T>
    Ref<T> instantiate(Ref<T> original, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr) {
        return instantiate(original, {parent, position, rotation});
    }
    /// Adds a component that is injected before its `onCreate`.
    template <class T>
    T& addComponent(SceneObject& object) {
        return object.addComponent<T>([this](T& component) { inject(component); });
    }

    /// Once all is bound: makes what is wanted at once, injects `roots`, and initialises every `IInitializable`.
    /// Failures are logged.
    void start(const List<Ref<SceneObject>>& roots = {});
    /// Disposes of every `IDisposable` and forgets all bindings.
    void dispose();

    bool outlivesScenes = false;  ///< The objects that it makes are persistent.

private:
    /// Becomes whatever the parameter that it is given for asks.
    struct Dependency {
        Container& container;

        template <class T>
        operator Shared<T>() const {
            return container.supply<Shared<T>>();
        }
        template <class T>
        operator Ref<T>() const {
            return container.supply<Ref<T>>();
        }
        template <class T>
        operator List<T>() const {
            return container.supply<List<T>>();
        }
    };
    struct Match {
        Container* container;
        Binding* binding;
        void* (*cast)(void*);
    };
    static constexpr std::size_t mostDependencies = 12;

    Container() = default;

    /// The braces have the dependencies made from left to right.
    template <class T, class... Dependencies>
    Shared<T> construct(Dependencies... dependencies) {
        if constexpr (std::is_constructible_v<T, Dependencies...>)
            return std::shared_ptr<T>(new T{dependencies...});
        else if constexpr (sizeof...(Dependencies) < mostDependencies)
            return construct<T>(dependencies..., Dependency{*this});
        else
            static_assert(sizeof(T) == 0, "The constructor may take only Shared, Ref and List; else use bindFactory.");
    }
    template <class Wanted>
    Wanted supply() {
        Wanted wanted;
        fill(reflection::View::of(wanted));
        return wanted;
    }
    template <class T>
    static Service serviceOf(const Shared<T>& service) {
        static_assert(!std::is_base_of_v<Object, T>, "A component is bound with bindNewComponent or bindInstance.");
        return {service.owner(), nullptr, service.get()};
    }
    template <class T>
    static Service serviceOf(Ref<T> component) {
        return {nullptr, Ref<Object>::fromId(component.id()), component.get()};
    }

    Binding& add(std::function<Service(Container&)> make);
    Binding& addExisting(std::function<Service(Container&)> find);
    SceneObject& createHost(const std::string& name);
    void wakeHosts();
    std::vector<Match> ownMatches(const reflection::Type& contract);
    Match onlyMatch(const reflection::Type& contract);
    const Service& obtain(Binding& binding);
    void fillFrom(reflection::View wanted, const Match& match);
    void callConstructs(reflection::View instance);

    Shared<Container> parent;
    std::vector<std::unique_ptr<Binding>> bindings;
    std::vector<const Binding*> underConstruction;
    std::vector<Ref<SceneObject>> dormantHosts;
    int holdsOnHosts = 0;  ///< Hosts stay dormant until everything that is being made has been injected.
};

}  // namespace engine
