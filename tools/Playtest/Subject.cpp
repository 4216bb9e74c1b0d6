/*
 * Resolves dotted paths from a script, such as `Target.member.member`, against the live scene, and
 * reads, calls or sets what they lead to. findSubject settles who owns the first member: a class
 * for static members, then a scene node, then a service of the container. From there a Trail moves
 * through the remaining names by reflection, one stepInto at a time, and keeps alive the values
 * that getters and methods return. Reading follows the whole path, while calling stops before the
 * last name, which is the operation.
 */
#include "tools/Playtest/Subject.h"

#include "engine/Content/CallReader.h"
#include "engine/Content/References.h"
#include "engine/Content/ValueReader.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/SceneContext.h"
#include "engine/Reflection/Call.h"
#include "engine/Scene/Scene.h"

namespace playtest {

using namespace engine;
using namespace engine::reflection;

namespace {

std::string_view takeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('.'));
    // For `Door.lock` this returns `Door` and leaves `lock`. The last name has no dot after it, so
    // the minimum stops the removal at the end of the path.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    return name;
}

Component* firstComponentOf(const Type& type) {
    // Inactive components are considered only when no active one is of the type.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include})
        for (const Ref<Component> component : allComponents(inactive))
            if (isInstance(*component, type)) return component.get();
    return nullptr;
}

bool offers(const Type& type, std::string_view name) {
    return hasMember(type, name) || type.findGetter(name) || !type.findMethods(name).empty() ||
           std::ranges::find(type.events(), name, &Field::name) != type.events().end();
}

/// The node itself, or the first component of an object, that has the member. Failing that it is the node.
View ownerOf(const SceneNode& node, std::string_view member) {
    // The comparison is true when the node is the object itself, not one of its components; a
    // component named directly is never swapped for a sibling.
    if (&node == &node.object() && !offers(View::of(node).type(), member))
        for (const auto& component : node.object().componentsView())
            if (offers(View::of(*component).type(), member)) return View::of(*component);
    return View::of(node);
}

bool isStatic(const Type& type, std::string_view member) {
    const Method* getter = type.findGetter(member);
    // One static overload is enough for the name to count as static.
    return (getter && getter->isStatic) || std::ranges::any_of(type.findMethods(member), &Method::isStatic);
}

/// The container keeps it alive.
View serviceOf(const Type& type) {
    // The container fills a shared reference of the wanted type, and what it refers to becomes the
    // owner.
    const Value service(detail::sharedType(type));
    SceneContext::current()->fill(service);
    return service.view().target();
}

/// Something to look at, and the values that were made on the way to it.
struct Trail {
    View view;
    // A getter or method may return a temporary that the view then looks into, so the trail has to
    // outlive every use of its view.
    std::vector<Value> kept;

    void moveTo(Value value) { view = kept.emplace_back(std::move(value)); }
};

void stepIntoRecord(Trail& trail, std::string_view name) {
    const Type& type = trail.view.type();
    // A field comes first, then a getter, then a method that takes nothing and returns something.
    // A static owner has a type but no instance, so its fields are passed over.
    if (trail.view && type.findField(name)) {
        trail.view = trail.view.field(name);
        return;
    }

    const Method* getter = type.findGetter(name);
    // The first suitable overload wins, and none is considered once there is a getter.
    for (const Method* method : type.findMethods(name))
        if (!getter && method->takes(0) && method->result) getter = method;
    if (!getter) throw Error(fmt::format("{} has no `{}` that can be read", type.name, name));
    trail.moveTo(call(*getter, trail.view));
}

void stepIntoMap(Trail& trail, std::string_view name) {
    View found;
    trail.view.forEachEntry([&](View key, View value) {
        // Keys that are not strings are compared by their text, so `3` in a path finds the number
        // 3.
        if ((key.kind() == Kind::String ? key.string() : key.toText()) == name) found = value;
    });
    if (!found) throw Error(fmt::format("the map has no key \"{}\"", name));
    trail.view = found;
}

/// Goes from an optional or a reference to what it holds, and from an object to the component that has `name`.
void lookThrough(View& view, std::string_view name) {
    // The optional is opened before the reference, so an optional that holds a reference is seen
    // through in one go.
    if (view.kind() == Kind::Optional) view = view.at(0);
    if (view.kind() == Kind::Ref || view.kind() == Kind::Shared) {
        view = view.target();
        if (!view) throw Error(fmt::format("what stands before `{}` is unset", name));
    }
    // This comes last because what a reference leads to may itself be a scene object, whose
    // components then have to be searched for the name.
    if (const SceneNode* node = view.as<SceneNode>()) view = ownerOf(*node, name);
}

void stepInto(Trail& trail, std::string_view name) {
    View& view = trail.view;
    lookThrough(view, name);

    const bool isContainer = view.kind() == Kind::List || view.kind() == Kind::Map;
    // On a list or map `count` means the number of entries, so a map's own key of that name is not
    // reached this way.
    if (isContainer && name == "count")
        trail.moveTo(Value::of(view.count()));
    else if (view.kind() == Kind::List && parseInt(name))
        view = view.at(*parseInt(name));
    else if (view.kind() == Kind::Map)
        stepIntoMap(trail, name);
    else
        stepIntoRecord(trail, name);
}

/// Follows all the members but the last, and answers the name of that.
std::string_view approach(Trail& trail, std::string_view members) {
    std::string_view name = takeName(members);
    // For `lock.bolt.open` this steps into `lock` and `bolt` and answers `open`, which is left for
    // the caller to look up.
    for (; !members.empty(); name = takeName(members)) stepInto(trail, name);
    // The last name is not stepped into, but the view must still be moved to whatever owns it,
    // past references and on to the right component.
    lookThrough(trail.view, name);
    return name;
}

Value invoke(View owner, std::span<const Method* const> overloads, const Authored& arguments) {
    const AuthoredCall bound = bindConstants(overloads, arguments);
    // These are views of the bound constants, so `bound` has to live until the call is over.
    const std::vector<View> constants(bound.constants.begin(), bound.constants.end());
    SceneNode* node = owner.as<SceneNode>();
    // Scene nodes go through callOperation, everything else through a plain reflected call.
    return node ? callOperation(*node, *bound.operation, constants) : call(*bound.operation, owner, constants);
}

}  // namespace

List<Ref<Component>> allComponents(Inactive inactive) {
    return SceneNode::toRefs<Component>(allMatchesInScene(inactive, [](const Component&) { return true; }));
}

SceneNode& findNode(const Authored& place, std::string_view name) {
    try {
        return resolveReference(place, name);
    } catch (const ContentError&) {
        // A name that resolves to nothing may still be a component class, in which case its first
        // instance is meant. If there is none either, the error of the first lookup is passed on.
        const Type* type = findClass(name, typeOf<Component>(), place);
        if (Component* component = type ? firstComponentOf(*type) : nullptr) return *component;
        throw;
    }
}

Subject findSubject(const Authored& place, std::string_view path) {
    const std::string_view target = takeName(path);
    if (path.empty()) place.fail("expected Target.member, not \"{}\"", target);
    // Only the first member decides the owner: `Door.size.x` looks for `size`. A `+` ends the name
    // as a dot does.
    const std::string_view member = path.substr(0, path.find_first_of(".+"));

    const Type* type = Type::find(target);
    // Static members come first and need no instance, so the owner is a type with a null pointer.
    // setPath later tells the two cases apart by this.
    if (type && isStatic(*type, member)) return {View(*type, nullptr), std::string(path)};
    try {
        return {ownerOf(findNode(place, target), member), std::string(path)};
    } catch (const ContentError&) {
        // Only a record type that is not an object is asked of the container. For the rest the
        // failed scene lookup is the error to report.
        if (!type || type->kind != Kind::Record || type->isObject()) throw;
        return {serviceOf(*type), std::string(path)};
    }
}

Value readPath(const Authored& place, std::string_view path) {
    const Subject subject = findSubject(place, path);
    Trail trail{subject.owner};
    // takeName shortens `rest` each time round, so the loop ends once the last name has been
    // followed.
    for (std::string_view rest = subject.members; !rest.empty();) stepInto(trail, takeName(rest));
    // The result is built while the trail still holds the values that its view may look into.
    return {trail.view.type(), trail.view};
}

Value callPath(const Authored& place, std::string_view path, const Authored& arguments) {
    const Subject subject = findSubject(place, path);
    Trail trail{subject.owner};
    const std::string_view name = approach(trail, subject.members);
    const std::span<const Method* const> overloads = trail.view.type().findMethods(name);
    if (overloads.empty()) place.fail("{} has no operation `{}`", trail.view.type().name, name);
    return invoke(trail.view, overloads, arguments);
}

void setPath(const Authored& place, std::string_view path, const Authored& value) {
    const Subject subject = findSubject(place, path);
    // With an instance, readMember receives all the remaining members along with the value.
    if (subject.owner) return readMember(subject.owner, subject.members, value);

    // On a static owner the whole remainder must be the name of a setter, since nothing is
    // followed here: a path that goes deeper finds none and fails.
    const std::vector<const Method*> setters = subject.owner.type().findSetters(subject.members);
    if (setters.empty()) place.fail("{} cannot be set", path);
    invoke(subject.owner, setters, value);
}

Vec3 readPoint(const Authored& value) {
    // A list is taken as coordinates; anything else is read as the name of a node, whose current
    // position is used.
    return value.isList() ? value.vec3() : findNode(value, value.text()).transform().position();
}

}  // namespace playtest
