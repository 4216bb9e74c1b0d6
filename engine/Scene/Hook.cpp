/*
 * Works out which hooks a component class overrides by looking up their names in the reflection
 * tables of the class and its bases, and remembers the answer for each class.
 */
#include "engine/Scene/Hook.h"

#include "engine/Reflection/TypeOf.h"
#include "engine/Scene/Component.h"

namespace engine {
namespace {

using reflection::Type;

HookSet hooksDeclaredBy(const Type& type) {
    const Type& component = reflection::typeOf<Component>();
    // `Component` declares the hooks itself, so counting it would set their bits for every class.
    if (&type == &component || !type.isA(component)) return 0;

    HookSet hooks = 0;
    // The enumerator `Update` is looked up as `onUpdate`, so the names in `Hook` must match the
    // methods.
    for (const reflection::Enumerator& hook : reflection::typeOf<Hook>().enumerators)
        if (type.declaresVirtual("on" + std::string(hook.name))) hooks |= hookSet(static_cast<Hook>(hook.value));
    for (const Type* base : type.bases()) hooks |= hooksDeclaredBy(*base);
    return hooks;
}

}  // namespace

HookSet overriddenHooks(const std::type_info& componentClass) {
    static std::unordered_map<const std::type_info*, HookSet> known;
    const auto [entry, isNew] = known.try_emplace(&componentClass);
    if (isNew) {
        const Type* type = Type::find(componentClass);
        entry->second = type && type->isA(reflection::typeOf<Component>()) ? hooksDeclaredBy(*type) : ~HookSet{0};
    }
    return entry->second;
}

}  // namespace engine
