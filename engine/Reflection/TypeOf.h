/*
 * Turns a C++ type into its runtime description. typeOf passes a null T** to the describe
 * overloads, and overload resolution picks the one whose pattern fits: references, shared
 * pointers, containers, callbacks, or the general one that goes by type_info alone. For
 * containers, describe gathers a table of functions that work on untyped addresses and the types
 * of the items, found through typeOf again, and hands both to composedType as a Shape. typeOf then
 * keeps the result for later calls.
 */
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/Core/Event.h"
#include "engine/Core/List.h"
#include "engine/Core/Shared.h"
#include "engine/Reflection/Type.h"

namespace engine {
template <class... Args>
class CallbackList;
}

namespace engine::reflection {

/// The type of `T`, which may be forward-declared. `Opaque` when it has no table.
template <class T>
const Type& typeOf();

/// What only compiled code can do to a value. Each kind has the ones that it needs.
struct Operations {
    using EntryVisitor = void (*)(void* context, const void* key, void* value);

    void (*construct)(void* memory) = nullptr;
    void (*destroy)(void* value) = nullptr;
    std::size_t (*count)(void* container) = nullptr;
    void (*resize)(void* container, std::size_t count) = nullptr;  ///< A map can only be emptied.
    // Checks no bounds: the caller compares index with count first.
    void* (*at)(void* container, std::size_t index) = nullptr;
    // Adds a default item when the key is new.
    void* (*entry)(void* map, const void* key) = nullptr;
    void (*visit)(void* map, void* context, EntryVisitor visitor) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    EventBase* (*event)(void* value) = nullptr;
};

namespace detail {

// The describe overloads fill this by position, so the order of the fields matters. What a kind
// lacks stays null or -1.
struct Shape {
    Kind kind = Kind::Opaque;
    std::size_t size = 0;
    const Operations* operations = nullptr;
    const Type* element = nullptr;
    const Type* key = nullptr;
    int fixedCount = -1;
    const Type* const* arguments = nullptr;  ///< Ends with null.
};

/// Types are told apart by the `type_info` of a pointer to them, which a forward declaration has too.
const Type& namedType(const std::type_info& pointer);
const Type& composedType(const std::type_info& pointer, const Shape& shape);
const Type& refType(const Type& target);
const Type& sharedType(const Type& target, const std::type_info* pointer = nullptr);

// T() with parentheses zeroes a plain number, which would otherwise start with whatever the memory
// held.
template <class T>
void construct(void* memory) {
    ::new (memory) T();
}
template <class T>
void destroy(void* value) {
    static_cast<T*>(value)->~T();
}

/// All `Ref`s have one layout and all `Shared`s another, so their containers can share their code.
template <class T>
struct Stored {
    using type = T;
};
template <class T>
struct Stored<Ref<T>> {
    using type = ObjectId;
};
// A shared_ptr<void> still destroys the right type, since the deleter lives in its control block.
template <class T>
struct Stored<Shared<T>> {
    using type = std::shared_ptr<void>;
};

template <class C>
inline constexpr Operations sequenceOperations{
    .construct = construct<C>,
    .destroy = destroy<C>,
    .count = [](void* list) { return static_cast<C*>(list)->size(); },
    .resize = [](void* list, std::size_t count) { static_cast<C*>(list)->resize(count); },
    .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<C*>(list))[index]; }};

template <class C>
inline constexpr Operations optionalOperations{
    .construct = construct<C>,
    .destroy = destroy<C>,
    .count = [](void* optional) -> std::size_t { return static_cast<C*>(optional)->has_value(); },
    .resize =
        [](void* optional, std::size_t count) {
            C& held = *static_cast<C*>(optional);
            if (count == 0) held.reset();
            if (count > 0 && !held) held.emplace();
        },
    .at = [](void* optional, std::size_t) -> void* { return &**static_cast<C*>(optional); }};

template <class C>
inline constexpr Operations mapOperations{
    .construct = construct<C>,
    .destroy = destroy<C>,
    .count = [](void* map) { return static_cast<C*>(map)->size(); },
    .resize = [](void* map, std::size_t) { static_cast<C*>(map)->clear(); },
    .entry = [](void* map, const void* key) -> void* {
        // Inserts a default item for a missing key, hence the conditions in mapType.
        return &(*static_cast<C*>(map))[*static_cast<const typename C::key_type*>(key)];
    },
    .visit =
        [](void* map, void* context, Operations::EntryVisitor visitor) {
            for (auto& entry : *static_cast<C*>(map)) visitor(context, &entry.first, &entry.second);
        }};

// The event operation returns the address of the EventBase part, which need not be where the list
// starts.
template <class C>
inline constexpr Operations callbackOperations{
    .construct = construct<C>,
    .destroy = destroy<C>,
    .assign = [](void* to, const void* from) { *static_cast<C*>(to) = *static_cast<const C*>(from); },
    .event = [](void* list) -> EventBase* { return static_cast<C*>(list); }};

template <class Container, class Storage, class T>
const Type& sequenceType() {
    // resize makes new items and may move old ones. An item type that lacks either ability leaves
    // the container known by name, without operations.
    if constexpr (std::is_default_constructible_v<T> && std::is_move_constructible_v<T>)
        return composedType(typeid(Container*),
                            {Kind::List, sizeof(Storage), &sequenceOperations<Storage>, &typeOf<T>()});
    else
        return namedType(typeid(Container*));
}

template <class Map>
const Type& mapType() {
    using Key = typename Map::key_type;
    using Item = typename Map::mapped_type;
    if constexpr (std::is_default_constructible_v<Item> && std::is_copy_constructible_v<Key>)
        return composedType(typeid(Map*),
                            {Kind::Map, sizeof(Map), &mapOperations<Map>, &typeOf<Item>(), &typeOf<Key>()});
    else
        return namedType(typeid(Map*));
}

// Takes a T** because there is no T to pass and T may be incomplete. Types that fit none of the
// narrower overloads land here.
template <class T>
const Type& describe(T**) {
    return namedType(typeid(T*));
}
template <class T>
const Type& describe(Ref<T>**) {
    return refType(namedType(typeid(std::remove_const_t<T>*)));
}
template <class T>
const Type& describe(Shared<T>**) {
    return sharedType(typeOf<std::remove_const_t<T>>(), &typeid(Shared<T>*));
}
template <class T>
const Type& describe(List<T>**) {
    // Identity comes from List<T>, code from the storage, so lists of two Ref types are told apart
    // but share their operations.
    return sequenceType<List<T>, ListStorage<typename Stored<T>::type>, T>();
}
// The items of a vector<bool> are bits without an address, which at could not return, so it goes
// to the general overload.
template <class T>
requires(!std::is_same_v<T, bool>) const Type& describe(std::vector<T>**) {
    return sequenceType<std::vector<T>, std::vector<typename Stored<T>::type>, T>();
}
template <class T>
const Type& describe(std::deque<T>**) {
    return sequenceType<std::deque<T>, std::deque<typename Stored<T>::type>, T>();
}
template <class T, std::size_t count>
const Type& describe(std::array<T, count>**) {
    // Has no operations: items lie side by side and are handled one at a time. An array of 3
    // floats of 4 bytes has size 12 and fixedCount 3.
    return composedType(typeid(std::array<T, count>*),
                        {Kind::List, sizeof(T) * count, nullptr, &typeOf<T>(), nullptr, int(count)});
}
template <class T, std::size_t count>
const Type& describe(T (**)[count]) {
    return typeOf<std::array<T, count>>();
}
template <class T>
const Type& describe(std::optional<T>**) {
    using Optional = std::optional<T>;
    if constexpr (std::is_default_constructible_v<T>)
        return composedType(typeid(Optional*),
                            {Kind::Optional, sizeof(Optional), &optionalOperations<Optional>, &typeOf<T>()});
    else
        return namedType(typeid(Optional*));
}
template <class... Parameters>
const Type& describe(std::map<Parameters...>**) {
    return mapType<std::map<Parameters...>>();
}
template <class... Parameters>
const Type& describe(std::unordered_map<Parameters...>**) {
    return mapType<std::unordered_map<Parameters...>>();
}
template <class... Args>
const Type& describe(CallbackList<Args...>**) {
    using Callbacks = CallbackList<Args...>;
    // The closing null also keeps the array from being empty when there are no Args. The array is
    // gone once this returns, so its address must not be kept.
    const Type* const arguments[] = {&typeOf<std::remove_cvref_t<Args>>()..., nullptr};
    return composedType(typeid(Callbacks*), {Kind::CallbackList, sizeof(Callbacks), &callbackOperations<Callbacks>,
                                             nullptr, nullptr, -1, arguments});
}
/// A class derived from a `CallbackList` is authored and copied as one; its own fields are not data.
template <class Derived, class... Args>
const Type& derivedCallbackType(CallbackList<Args...>*) {
    const Type* const arguments[] = {&typeOf<std::remove_cvref_t<Args>>()..., nullptr};
    return composedType(typeid(Derived*), {Kind::CallbackList, sizeof(Derived), &callbackOperations<Derived>, nullptr,
                                           nullptr, -1, arguments});
}
// Chosen when T* converts to a CallbackList<Args...>*, from which Args are deduced. It wins over
// the general overload by its constraint; a CallbackList itself has its own, closer overload.
template <class T>
requires requires(T* list) {
    derivedCallbackType<T>(list);
}
const Type& describe(T**) {
    return derivedCallbackType<T>(static_cast<T*>(nullptr));
}
template <class... Args>
const Type& describe(Event<Args...>**) {
    return composedType(typeid(Event<Args...>*), {Kind::Event, sizeof(EventBase)});
}

}  // namespace detail

template <class T>
const Type& typeOf() {
    // Runs describe once for each T, even when threads race. Element types are described during
    // that run, so containers resolve from the inside out.
    static const Type& type = detail::describe(static_cast<T**>(nullptr));
    return type;
}

}  // namespace engine::reflection
