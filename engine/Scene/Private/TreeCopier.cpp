/*
 * Copying runs in two stages. `copyStructure` walks the tree, creates the objects and components,
 * and enters the new ids in `counterparts`. Only then does the loop in `copy` fill the fields
 * queued in `unfilled`, so a reference to any copied node can be mapped, even one that comes later
 * in the tree. Shared records met while filling are created, remembered in `records` and queued in
 * their turn.
 */
#include "engine/Scene/Private/TreeCopier.h"

#include <cstring>

#include "engine/Core/Log.h"
#include "engine/Reflection/Table.h"
#include "engine/Scene/AuthoredCall.h"

namespace engine {
namespace {

using reflection::Kind;
using reflection::Type;
using reflection::Value;

// Ordered by control block, so an entry keeps its place after its record has died, and a lookup by
// `shared_ptr` needs no lock. The set does not keep records alive.
std::set<std::weak_ptr<void>, std::owner_less<>> recordsNeverCopied;

/// Not when it is seen only through a base, since the rest of it would be lost.
bool canBeCopied(reflection::View record) {
    const Type& type = record.type();
    if (type.isAsset() || !type.isConstructible()) return false;
    return !type.table || !type.table->whole || Type::find(*type.table->whole(record.address()).type);
}

}  // namespace

void TreeCopier::neverCopy(const std::shared_ptr<void>& record) {
    std::erase_if(recordsNeverCopied, [](const std::weak_ptr<void>& known) { return known.expired(); });
    recordsNeverCopied.insert(record);
}

SceneObject& TreeCopier::copy(const SceneObject& original) {
    SceneObject& root = SceneObject::createDormant(original.name());
    copyStructure(root, original);
    // Shared records join the queue as they are met, so a long chain of them needs no deep recursion.
    while (!unfilled.empty()) {
        const Pair pair = unfilled.back();
        // Taken by value and popped first, because `copyValue` may push onto `unfilled` and move
        // its elements.
        unfilled.pop_back();
        copyValue(pair.copy, pair.original);
    }
    return root;
}

ObjectId TreeCopier::counterpartOf(ObjectId id) const {
    const auto found = counterparts.find(id.serial);
    return found == counterparts.end() ? id : found->second;
}

void TreeCopier::copyStructure(SceneObject& copy, const SceneObject& original) {
    const Transform& pose = original.transform();
    copy.setTag(original.tag());
    copy.setLayer(original.layer());
    copy.setActive(original.active());
    copy.transform().setLocalPose(pose.localPosition(), pose.localRotation());
    copy.transform().setLocalScale(pose.localScale());
    counterparts[original.id().serial] = copy.id();
    counterparts[pose.id().serial] = copy.transform().id();

    // Starts at the second component, so the list must not be empty. The transform already exists
    // in the new object and was dealt with above.
    for (const auto& component : original.componentsView().subspan(1))
        if (component->isAlive()) copyComponent(copy, *component);
    for (const Transform* child : pose.childrenView())
        if (child->isAlive())
            copyStructure(SceneObject::create(child->object().name(), copy.transform()), child->object());
}

void TreeCopier::copyComponent(SceneObject& copy, Component& original) {
    const Type* type = Type::find(typeid(original));
    // A refused component gets no counterpart, so references to it from the copy still lead to the
    // original.
    if (!type || !type->isObject() || !type->isConstructible())
        return Log::error("{} cannot be copied: its class must be in a header and need no arguments",
                          original.describe());

    auto* made = static_cast<Component*>(reflection::createObject(*type).release());
    Component& component = copy.attach(std::unique_ptr<Component>(made));
    component.setEnabled(original.enabled());
    counterparts[original.id().serial] = component.id();
    // `dynamic_cast<void*>` yields the start of the complete object, which is what `type`, found
    // through `typeid`, describes. The `Component` base may lie at another offset.
    unfilled.push_back({{*type, dynamic_cast<void*>(&component)}, {*type, dynamic_cast<void*>(&original)}});
}

void TreeCopier::copyValue(View copy, View original) {
    const Type& type = original.type();
    if (type.isPlain()) {
        std::memcpy(copy.address(), original.address(), type.size);
        return;
    }
    switch (type.kind) {
        case Kind::Record:
            for (const reflection::Field& field : type.fields()) copyValue(copy.field(field), original.field(field));
            return;
        case Kind::List:
        case Kind::Optional: {
            const int count = original.count();
            // With three elements in the original, the copy is resized to three and indices 0 to 2
            // are filled one by one, so that references inside them are mapped too.
            copy.resize(count);
            for (int index = 0; index < count; ++index) copyValue(copy.at(index), original.at(index));
            return;
        }
        case Kind::Map:
            // Entries that the constructor put there would otherwise survive beside the copied
            // ones.
            copy.clear();
            return original.forEachEntry([&](View key, View value) {
                // The key is copied before the lookup, since it may itself hold references that
                // have to be mapped.
                const Value copiedKey(key.type());
                copyValue(copiedKey, key);
                copyValue(copy.entry(copiedKey), value);
            });
        case Kind::Ref: copy.objectId() = counterpartOf(original.objectId()); return;
        case Kind::Shared: return copyShared(copy, original);
        case Kind::CallbackList: return copyCalls(copy.authoredCalls(), original.authoredCalls());
        default: return copy.assign(original);
    }
}

void TreeCopier::copyShared(View copy, View original) {
    const View record = original.type().element->isAsset() ? View() : original.target();
    // In these cases the copy is simply assigned the original's value, without a record of its
    // own.
    if (!record || !canBeCopied(record) || recordsNeverCopied.contains(original.owner())) return copy.assign(original);

    const auto [entry, isNew] = records.try_emplace(record.address());
    CopiedRecord& copied = entry->second;
    // Two fields that share one record in the original share one in the copy. This also ends
    // cycles: if A points to B and B back to A, the second visit to A finds its entry.
    if (!isNew) return copy.share(copied.owner, copied.instance);

    copied.instance = copy.emplace(record.type());
    copied.owner = copy.owner();
    unfilled.push_back({copied.instance, record});
}

void TreeCopier::copyCalls(AuthoredCalls& copy, const AuthoredCalls& original) {
    std::vector<AuthoredCall> calls;
    calls.reserve(original.authoredCount());
    for (const AuthoredCall& call : original.authored()) {
        // A call on a node inside the tree goes to that node's copy; a target outside it stays as
        // it was.
        calls.push_back({.target = Ref<SceneNode>::fromId(counterpartOf(call.target.id())),
                         .operation = call.operation,
                         .passesArguments = call.passesArguments});
        for (const Value& constant : call.constants)
            copyValue(calls.back().constants.emplace_back(constant.type()), constant);
    }
    copy.setAuthored(std::move(calls));
}

}  // namespace engine
