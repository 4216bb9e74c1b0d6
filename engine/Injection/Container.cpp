/*
 * Looks up bindings by type, makes their services on demand and passes them to whatever asks. A
 * request goes through fill, which finds the binding here or in a parent, has obtain make the
 * service if need be, and writes it into the wanted handle. Making a service can ask for others,
 * so obtain calls itself through fill; underConstruction tells where that has got to, and
 * holdsOnHosts keeps new objects dormant until the outermost call is done. Starting comes after
 * binding, and disposal empties the container.
 */
#include "engine/Injection/Container.h"

#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Reflection/Call.h"
#include "engine/Scene/SharedByCopies.h"

namespace engine {
namespace {

using reflection::Kind;
using reflection::Method;
using reflection::Type;
using reflection::typeOf;
using reflection::Value;
using reflection::View;

// Relies on the Binder's constructor having put the service's own type in first.
const std::string& nameOf(const Binding& binding) {
    return binding.contracts.front().type->name;
}

std::vector<const Method*> constructsOf(const Type& type) {
    const auto declared = type.findMethods("Construct");
    std::vector<const Method*> methods(declared.begin(), declared.end());
    // Counts the Construct methods declared at or above a method's class. With one in Base and one
    // in Derived, that of Base counts fewer and runs first. The stable sort keeps the declared
    // order within one class.
    const auto classesAbove = [&](const Method* method) {
        return std::ranges::count_if(declared, [&](const Method* other) { return method->owner->isA(*other->owner); });
    };
    std::ranges::stable_sort(methods, {}, classesAbove);
    return methods;
}

}  // namespace

Shared<Container> Container::create(Shared<Container> parent) {
    // The constructor is private, so it is called here directly. The shared_ptr must own the
    // container from the start, as fill uses shared_from_this.
    const std::shared_ptr<Container> container(new Container);
    container->parent = std::move(parent);
    keepSharedByCopies(container);
    return container;
}

// Calls no Dispose; that happens in dispose alone.
Container::~Container() = default;

Binding& Container::add(std::function<Service(Container&)> make) {
    // Each binding has its own allocation, as the Binder, underConstruction and the matches keep
    // pointers or references to it while the vector may grow.
    return *bindings.emplace_back(std::make_unique<Binding>(Binding{.make = std::move(make)}));
}

Binding& Container::addExisting(std::function<Service(Container&)> find) {
    Binding& binding = add(std::move(find));
    // What was merely found gets no Construct call from obtain, and is not destroyed when
    // obtaining it fails.
    binding.isMadeHere = false;
    return binding;
}

SceneObject& Container::createHost(const std::string& name) {
    SceneObject& host = SceneObject::createDormant(name);
    // Read as each host is made, so outlivesScenes has to be set before the first service is.
    if (outlivesScenes) host.makePersistent();
    dormantHosts.emplace_back(host);
    return host;
}

void Container::wakeHosts() {
    // The list is emptied before the waking, so hosts that are added meanwhile go into a fresh
    // one.
    if (holdsOnHosts == 0 && !dormantHosts.empty()) SceneObject::wake(std::exchange(dormantHosts, {}));
}

std::vector<Container::Match> Container::ownMatches(const Type& contract) {
    std::vector<Match> matches;
    for (const auto& binding : bindings) {
        // Types are compared by address: a service is found only under the types it was bound as,
        // not under other bases that it has.
        const auto found = std::ranges::find(binding->contracts, &contract, &Binding::Contract::type);
        if (found != binding->contracts.end()) matches.push_back({this, binding.get(), found->cast});
    }
    return matches;
}

Container::Match Container::onlyMatch(const Type& contract) {
    // The nearest container with a match decides. One binding here hides any number in the parent,
    // while two here are an error even if the parent has just one.
    for (Container* scope = this; scope; scope = scope->parent.get()) {
        const std::vector<Match> matches = scope->ownMatches(contract);
        if (matches.size() == 1) return matches.front();
        if (matches.size() > 1)
            throw Error(fmt::format("both {} and {} are bound as {}", nameOf(*matches[0].binding),
                                    nameOf(*matches[1].binding), contract.name));
    }
    const std::string asker =
        underConstruction.empty() ? "" : ", which " + nameOf(*underConstruction.back()) + " needs";
    throw Error("nothing is bound as " + contract.name + asker);
}

const Service& Container::obtain(Binding& binding) {
    if (binding.service.address) return binding.service;
    // A binding that is still being made and has no address yet is needed by its own dependencies.
    // If A asks for B and B for A, the message reads A -> B -> A; whatever led to A is left out.
    if (auto link = std::ranges::find(underConstruction, &binding); link != underConstruction.end()) {
        std::string cycle;
        for (; link != underConstruction.end(); ++link) cycle += nameOf(**link) + " -> ";
        throw Error("services need each other: " + cycle + nameOf(binding));
    }

    underConstruction.push_back(&binding);
    ++holdsOnHosts;
    const auto finish = [&] {
        underConstruction.pop_back();
        --holdsOnHosts;
    };
    try {
        // It counts as made before its Construct runs, so services may need each other there.
        binding.service = binding.make(*this);
        // Reached when a factory answers null or no such component is in the scene.
        if (!binding.service.address) throw Error("there is no " + nameOf(binding));
        if (binding.service.owner) keepSharedByCopies(binding.service.owner);
        // The constructs are those of the object's actual class, which may be derived from the
        // bound type.
        if (binding.isMadeHere)
            callConstructs(View(*binding.contracts.front().type, binding.service.address).mostDerived());
    } catch (...) {
        // A half-injected component goes together with its host object. Clearing the service then
        // lets a later request try again from the start.
        if (binding.isMadeHere && binding.service.component)
            destroyNow(binding.service.component.as<SceneNode>()->object());
        binding.service = {};
        finish();
        throw;
    }
    finish();
    // Has an effect only in the outermost call, as the outer ones still hold their count.
    wakeHosts();
    return binding.service;
}

void Container::fill(View wanted) {
    const Type& type = wanted.type();
    if (&type == &typeOf<Shared<Container>>()) {
        *wanted.as<Shared<Container>>() = shared_from_this();
    } else if (type.kind == Kind::Shared || type.kind == Kind::Ref) {
        fillFrom(wanted, onlyMatch(*type.element));
    } else if (type.kind == Kind::List && type.element->element) {
        // Takes the matches of all containers up the chain, nearest first. No match leaves the
        // list as it is, without an error.
        for (Container* scope = this; scope; scope = scope->parent.get())
            for (const Match& match : scope->ownMatches(*type.element->element)) {
                wanted.resize(wanted.count() + 1);
                fillFrom(wanted.at(wanted.count() - 1), match);
            }
    } else {
        throw Error("a service is taken as a Shared, a Ref or a List of them, not as " + type.name);
    }
}

void Container::fillFrom(View wanted, const Match& match) {
    // The container that has the binding makes the service, so a parent's service gets its
    // dependencies from the parent, not from the child that asked.
    const Service& service = match.container->obtain(*match.binding);
    const bool isComponent = !service.owner;
    // A component is referred to by its id and has no owner to share, so the two kinds of handle
    // cannot stand in for each other.
    if (isComponent != (wanted.kind() == Kind::Ref))
        throw Error(fmt::format("{} must be taken as a {}", nameOf(*match.binding), isComponent ? "Ref" : "Shared"));

    if (isComponent)
        wanted.objectId() = service.component.id();
    else
        wanted.share(service.owner, {*wanted.type().element, match.cast(service.address)});
}

void Container::callConstructs(View instance) {
    for (const Method* method : constructsOf(instance.type())) {
        std::vector<Value> services;
        for (const reflection::Parameter& parameter : method->parameters) {
            const Type& type = *parameter.type;
            // A parameter of a record type is looked up as the Shared of that type, since fill
            // refuses a bare record.
            const bool takesReference = type.kind == Kind::Record;
            fill(services.emplace_back(takesReference ? reflection::detail::sharedType(type) : type));
        }
        // The views are made once all values are in, as growing the vector could move them. The
        // values live until the call is over.
        reflection::call(*method, instance, std::vector<View>(services.begin(), services.end()));
    }
}

// Errors reach the caller here, whereas injectTree catches them for each component, so that one
// failure does not keep the rest from being injected.
void Container::inject(Component& component) {
    callConstructs(View::of(component));
}

void Container::injectTree(SceneObject& root) {
    // The reference is tested again before each injection, as an earlier Construct may have
    // destroyed the component.
    for (const Ref<Component> component : root.getComponentsInChildren<Component>(Inactive::Include))
        if (component) guarded(component.get(), "Construct", [&] { inject(*component); });
}

void Container::start(const List<Ref<SceneObject>>& roots) {
    // Keeps the hosts of services made here dormant until the roots are injected as well.
    ++holdsOnHosts;
    // Goes by index, as making a service may add bindings and so move the vector's contents.
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        Binding& binding = *bindings[index];
        if (binding.isMadeAtOnce) guarded(nullptr, "Making " + nameOf(binding), [&] { obtain(binding); });
    }
    for (const Ref<SceneObject> root : roots)
        if (root) injectTree(*root);
    --holdsOnHosts;
    wakeHosts();

    // All initialisable services are made before the first Initialize runs, so each finds the
    // others there. Those that fail to be made are dropped. Services of the parent are not
    // included.
    std::vector<Match> starters = ownMatches(typeOf<IInitializable>());
    std::erase_if(starters, [&](const Match& match) {
        return !guarded(nullptr, "Making " + nameOf(*match.binding), [&] { obtain(*match.binding); });
    });
    for (const Match& match : starters)
        guarded(nullptr, "Initialize of " + nameOf(*match.binding),
                [&] { static_cast<IInitializable*>(match.cast(match.binding->service.address))->Initialize(); });
}

// All bindings are still in place while the Dispose calls run. Afterwards they are removed one by
// one from the back, which releases the services in reverse order too.
void Container::dispose() {
    const std::vector<Match> matches = ownMatches(typeOf<IDisposable>());
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        const Service& service = match->binding->service;
        // A service that was never made has neither an owner nor a component.
        if (!service.owner && !service.component) continue;
        guarded(nullptr, "Dispose of " + nameOf(*match->binding),
                [&] { static_cast<IDisposable*>(match->cast(service.address))->Dispose(); });
    }
    while (!bindings.empty()) bindings.pop_back();
}

}  // namespace engine
