/*
 * Joins each track of a clip to a member of an object found from a root, then writes the track's
 * value there for a given time. Names are resolved once, in the constructor, which keeps the
 * target and either its field or its setters. From then on `apply` samples the track, `convert`
 * shapes the numbers to the member's type and `set` writes them through reflection. A track that
 * cannot be joined throws, and `bindAll` turns that into a log line, so the clip's other tracks
 * still play.
 */
#include "engine/Animation/Private/PropertyBinding.h"

#include "engine/Reflection/Call.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

using namespace reflection;

Ref<Object> findTarget(const PropertyTrack& track, Transform& root) {
    Ref<Transform> node = track.node.empty() ? Ref<Transform>(root) : root.find(track.node);
    if (!node) node = root.findDescendant(track.node);
    if (!node) throw Error(fmt::format("There is no object \"{}\".", track.node));
    if (track.component == "SceneObject") return &node->object();

    // Several types may answer to one name. The order of the types decides before the order of the
    // components does.
    for (const Type* type : Type::findAll(track.component))
        for (const auto& component : node->object().componentsView())
            if (isInstance(*component, *type)) return component.get();
    throw Error(fmt::format("\"{}\" has no {}.", node->object().name(), track.component));
}

/// Hands the numbers to `use` as a `type`. False when numbers cannot make one.
template <class Use>
bool convert(const std::array<float, 4>& numbers, const Type& type, Use use) {
    const auto [x, y, z, w] = numbers;
    // Numbers between two keys are fractional, so an integer takes the nearest and a bool turns
    // true from 0.5 on. Numbers the type has no place for are dropped.
    if (type.kind == Kind::Float)
        use(x);
    else if (type.kind == Kind::Integer)
        use(roundToInt(x));
    else if (type.kind == Kind::Bool)
        use(x >= 0.5f);
    else if (&type == &typeOf<Vec2>())
        use(Vec2(x, y));
    else if (&type == &typeOf<Vec3>())
        use(Vec3(x, y, z));
    else if (&type == &typeOf<Vec4>())
        use(Vec4{x, y, z, w});
    else if (&type == &typeOf<Color>())
        use(Color(x, y, z, w));
    else if (&type == &typeOf<Quat>())
        use(Quat::euler(x, y, z));
    else
        return false;
    return true;
}

}  // namespace

PropertyBinding::PropertyBinding(const PropertyTrack& track, Transform& root)
    : track(&track), target(findTarget(track, root)) {
    const Type& owner = View::of(*target).type();
    field = owner.findField(track.property);
    if (!field) setters = owner.findSetters(track.property);
    type = field ? field->type : owner.findProperty(track.property).type;
    // A trial run with zeros and a callback that does nothing rejects unsuitable types here, which
    // is why `apply` can ignore what `convert` returns.
    if (!type || !convert({}, *type, [](const auto&) {}))
        throw Error(fmt::format("{} has no \"{}\" that is made of numbers.", track.component, track.property));
}

std::vector<PropertyBinding> PropertyBinding::bindAll(const AnimationClip& clip, Transform& root) {
    std::vector<PropertyBinding> bindings;
    for (const PropertyTrack& track : clip.tracks) {
        try {
            bindings.push_back(PropertyBinding(track, root));
        } catch (const Error& failure) {
            Log::error("The clip \"{}\" does not fit {}: {}", clip.name, root.object().path(), failure.what());
        }
    }
    return bindings;
}

void PropertyBinding::apply(float time) const {
    // The target may have been destroyed since it was bound.
    if (!target) return;
    const View instance = View::of(*target);
    convert(track->at(time), *type, [&](const auto& value) { set(instance, View::of(value)); });
}

/// What `setMember` does, without looking the name up again.
void PropertyBinding::set(View instance, View value) const {
    if (field) return instance.field(*field).assign(value);
    const Method* best = chooseOverload(setters, {&value, 1});
    call(best ? *best : *setters.front(), instance, {&value, 1});
}

}  // namespace engine
