/*
 * Copies values between the members or animator parameters of components, link by link, once per
 * frame. The work is split in two: resolveSide follows names through reflection and leaves a
 * LinkedMember for each side, and onUpdate then uses only those results, through readSource and
 * writeTarget. The custom entry point has to be found before the links are resolved, because their
 * paths may start there. A side that can't be resolved stays null, and its link is skipped until a
 * later resolve finds it.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/ParameterLinkerController.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorGraph.h"
#include "engine/Reflection/Call.h"
#include "engine/Reflection/Conversion.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/TransformExtensions.h"

using namespace engine;
using namespace engine::reflection;

namespace Fundamentals {

/// The object that holds the last member of a path, with the member's field and property.
struct LinkedMember {
    // Starts as the component and moves on to each object that a reference on the path leads to.
    Ref<Object> holder;  ///< The last object on the way, in whose memory `object` may lie.
    // Kept here because `object` may be a view into one of them and is used long after the path
    // was walked.
    std::vector<Value> readValues;  ///< What properties on the way answered.
    std::vector<std::shared_ptr<void>> sharedRecords;  ///< Shared records on the way.
    // The record or object that directly contains the last member; the path up to it isn't walked
    // again each frame.
    View object;
    const Field* field = nullptr;
    const Method* getter = nullptr;
    const Method* setter = nullptr;

    // Has to be asked before `object` is used, since a view doesn't keep the holder's memory
    // alive.
    bool isAlive() const { return holder != nullptr; }
};

namespace {

/// What a member holds, seen through references, shared records and optionals; empty when it holds nothing.
View heldValue(View value, LinkedMember& member) {
    // Peels off one layer only; a plain value is returned as it is.
    switch (value.kind()) {
        case Kind::Ref:
            if (!value.target()) return {};
            member.holder = Ref<Object>::fromId(value.objectId());
            return value.target();
        case Kind::Shared:
            if (!value.target()) return {};
            // Shares ownership, so the record outlives its replacement in the member that it was
            // read from.
            member.sharedRecords.push_back(value.owner());
            return value.target();
        case Kind::Optional: return value.count() > 0 ? value.at(0) : View();
        default: return value;
    }
}

const Field* publicField(const Type& type, std::string_view name) {
    const Field* field = type.findField(name);
    return field && field->isPublic ? field : nullptr;
}

const Method* publicGetter(const Type& type, std::string_view name) {
    const Method* getter = type.findGetter(name);
    return getter && getter->isPublic ? getter : nullptr;
}

const Method* publicSetter(const Type& type, std::string_view name) {
    // A property may have several setters; the first public one is taken, whatever type it
    // accepts.
    for (const Method* setter : type.findSetters(name))
        if (setter->isPublic) return setter;
    return nullptr;
}

/// Reads the public field of that name, or else the public property.
View readMember(View object, std::string_view name, LinkedMember& member) {
    // A field that holds nothing, such as an unset reference, doesn't end the search: a property
    // of the same name is tried next.
    if (const Field* field = publicField(object.type(), name))
        if (const View held = heldValue(object.field(*field), member)) return held;
    const Method* getter = publicGetter(object.type(), name);
    if (!getter) return {};
    member.readValues.push_back(call(*getter, object));
    return heldValue(member.readValues.back(), member);
}

// Accepts the short or the full type name. The first match in component order wins, so a second
// component of the same type can't be reached.
Ref<engine::Component> componentOfType(SceneObject& object, std::string_view typeName) {
    for (const std::unique_ptr<engine::Component>& component : object.componentsView()) {
        const Type& type = View::of(*component).type();
        if (type.shortName() == typeName || type.name == typeName) return *component;
    }
    return nullptr;
}

// Searches the animator's graph and then its chain of bases, so the graph nearest to the animator
// decides the type of a name.
std::optional<AnimatorParameterType> parameterType(const Animator& animator, const std::string& name) {
    for (Shared<AnimatorGraph> graph = animator.graph(); graph; graph = graph->base) {
        if (graph->floats.contains(name)) return AnimatorParameterType::Float;
        if (graph->ints.contains(name)) return AnimatorParameterType::Integer;
        if (graph->bools.contains(name)) return AnimatorParameterType::Boolean;
        // A trigger has no value to copy. The search ends here, so a parameter of that name in a
        // base graph isn't considered.
        if (graph->triggers.contains(name)) return {};
    }
    return {};
}

// One side of a link, so that resolveSide serves both. The members refer into the link itself:
// `kind` and `animator` are outputs that are written back to it.
struct Side {
    const std::string& objectPath;
    const std::string& componentType;
    const std::string& parameterName;
    EntryPointMode entryPoint;
    AnimatorParameterType& kind;
    Ref<Animator>& animator;
};

// Finds the object, then the component, then the member. Null means that one of these steps before
// the last member failed.
std::shared_ptr<LinkedMember> resolveSide(const Side& side, Ref<Transform> self, Ref<Transform> customEntryPoint) {
    const Ref<Transform> start = side.entryPoint == EntryPointMode::ThisTransform ? self : customEntryPoint;
    const Ref<Transform> found = start ? TransformExtensions::FindByPath(start, side.objectPath) : nullptr;
    const Ref<engine::Component> component = found ? componentOfType(found->object(), side.componentType) : nullptr;
    if (!component) return nullptr;

    if (const Ref<Animator> animator = component.as<Animator>()) {
        side.animator = animator;
        // An unknown parameter name leaves the kind as it was; with None, the name is then read as
        // a member path of the animator itself.
        if (const std::optional<AnimatorParameterType> kind = parameterType(*animator, side.parameterName))
            side.kind = *kind;
    }
    auto member = std::make_shared<LinkedMember>();
    member->holder = Ref<Object>::fromId(component->id());
    member->object = View::of(*component);
    // An animator parameter is accessed by name through the animator, so the member is needed only
    // for its holder's life check.
    if (side.kind != AnimatorParameterType::None) return member;

    std::string_view path = side.parameterName;
    // Reads every name but the last. With "settings.speed", the dot at 8 makes "settings" the
    // object to read and leaves "speed", which has no dot and ends the loop. These objects are
    // read just once, so a reference that is reassigned later is followed only after the next
    // resolve.
    for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        member->object = readMember(member->object, path.substr(0, dot), *member);
        if (!member->object) return nullptr;
        path.remove_prefix(dot + 1);
    }
    // The last member is looked up but not read, because its value is wanted afresh in each frame.
    member->field = publicField(member->object.type(), path);
    member->getter = publicGetter(member->object.type(), path);
    member->setter = publicSetter(member->object.type(), path);
    return member;
}

Value readSource(const ParameterLink& link) {
    const LinkedMember& member = *link.source;
    const std::string& name = link.SourceParameterName;
    switch (link.SourceAnimatorParameterType) {
        case AnimatorParameterType::Boolean: return Value::of(link.sourceAnimator->getBool(name));
        case AnimatorParameterType::Integer: return Value::of(link.sourceAnimator->getInt(name));
        case AnimatorParameterType::Float: return Value::of(link.sourceAnimator->getFloat(name));
        case AnimatorParameterType::None: break;
    }
    // The field goes before the property, as in writeTarget.
    if (member.field) return Value(*member.field->type, member.object.field(*member.field));
    if (member.getter) return call(*member.getter, member.object);
    return {};
}

Value convertForMember(View value, const Type& to) {
    // Only floats get the fixed pattern; other kinds, and an empty value, go through the general
    // conversion.
    if (to.kind == Kind::String && value && value.kind() == Kind::Float)
        return Value::of(formatNumber(value.number(), ParameterLinkerController::textPattern));
    return convert(value, to);
}

void writeTarget(const ParameterLink& link, View value) {
    const LinkedMember& member = *link.target;
    const std::string& name = link.TargetParameterName;
    switch (link.TargetAnimatorParameterType) {
        case AnimatorParameterType::Boolean:
            return link.targetAnimator->setBool(name, *convert(value, typeOf<bool>()).as<bool>());
        case AnimatorParameterType::Integer:
            return link.targetAnimator->setInt(name, *convert(value, typeOf<int>()).as<int>());
        case AnimatorParameterType::Float:
            return link.targetAnimator->setFloat(name, *convert(value, typeOf<float>()).as<float>());
        case AnimatorParameterType::None: break;
    }
    if (member.field) return member.object.field(*member.field).assign(convertForMember(value, *member.field->type));
    if (member.setter) {
        // The setter's own parameter type decides the conversion, and the result needs a name
        // because `arguments` only views it during the call.
        const Value converted = convertForMember(value, *member.setter->parameters.front().type);
        const View arguments[] = {converted};
        call(*member.setter, member.object, arguments);
    }
}

}  // namespace

// The order matters: resolveLinks reads customEntryPoint, which findCustomEntryPoint sets.
void ParameterLinkerController::onStart() {
    findCustomEntryPoint();
    resolveLinks();
    resolved = true;
}

void ParameterLinkerController::onParentChanged() {
    // A change of parent before onStart needs no work, as onStart resolves the links anyway. The
    // custom entry point isn't searched for again here.
    if (resolved) resolveLinks();
}

void ParameterLinkerController::findCustomEntryPoint() {
    if (!CustomEntryComponent) return;
    // Needed only for the holder that readMember leaves in it; it is dropped on return.
    LinkedMember scratch;
    const View held = readMember(View::of(*CustomEntryComponent), CustomEntryParameter, scratch);
    // A component comes through a reference, which leaves it as the holder.
    const Ref<engine::Component> component = scratch.holder.as<engine::Component>();
    // A member that isn't a reference leaves the holder unset, so customEntryPoint stays unset and
    // links that start there don't resolve.
    if (held && component) customEntryPoint = component->transform();
}

void ParameterLinkerController::resolveLinks() {
    // By reference, since resolving stores the members, kinds and animators in the link.
    for (ParameterLink& link : Links) {
        link.source = resolveSide({link.SourceObjectPath, link.SourceComponentType, link.SourceParameterName,
                                   link.SourceEntryPoint, link.SourceAnimatorParameterType, link.sourceAnimator},
                                  transform(), customEntryPoint);
        link.target = resolveSide({link.TargetObjectPath, link.TargetComponentType, link.TargetParameterName,
                                   link.TargetEntryPoint, link.TargetAnimatorParameterType, link.targetAnimator},
                                  transform(), customEntryPoint);
    }
}

void ParameterLinkerController::onUpdate() {
    // Links run in list order, so a later link can read what an earlier one wrote in the same
    // frame.
    for (int index = 0; index < Links.count(); ++index) {
        const ParameterLink& link = Links[index];
        // Covers sides that never resolved as well as objects destroyed since; neither is
        // reported.
        if (!link.source || !link.target || !link.source->isAlive() || !link.target->isAlive()) continue;
        try {
            writeTarget(link, readSource(link));
        } catch (const std::exception& error) {
            // The links after it wait for the next frame.
            return Log::error("link \"{}\" of {} failed: {}", link.name, describe(), error.what());
        }
    }
}

}  // namespace Fundamentals
