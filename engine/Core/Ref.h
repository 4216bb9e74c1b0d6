#pragma once

#include <compare>
#include <functional>
#include <type_traits>

#include "engine/Core/Error.h"
#include "engine/Core/Object.h"

namespace engine {

/// The only way to keep a scene object or a component. It reads as unset once its target is destroyed, and using an
/// unset one throws. `T` may be forward-declared, and may be an interface that components implement.
/// Every `Ref` is exactly one `ObjectId`, whatever its `T`; reflection relies on that.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : identity(idOf(target)) {}
    Ref(T& target) : identity(idOf(&target)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(Ref<U> other) : identity(other.id()) {}

    /// The caller vouches that the object is a `T`.
    static Ref fromId(ObjectId id) {
        Ref ref;
        ref.identity = id;
        return ref;
    }

    explicit operator bool() const { return identity.find() != nullptr; }
    /// Null when unset. Do not keep the pointer.
    T* get() const {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(identity.find());
        else
            return dynamic_cast<T*>(identity.find());
    }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throwUnsetReference();
        return *target;
    }
    /// Unset when the target is not a `U`.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(identity.find()) ? Ref<U>::fromId(identity) : nullptr;
    }
    ObjectId id() const { return identity; }

    /// Destroyed targets keep their identity among each other, but each equals an empty `Ref`.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        if (identity.serial == 0 || other.id().serial == 0) return !*this && !other;
        return identity.serial == other.id().serial;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const Object* target) const { return identity.find() == target; }
    bool operator==(const Object& target) const { return identity.serial == target.id().serial; }
    /// Creation order, which destruction does not change.
    bool operator<(const Ref& other) const { return identity.serial < other.identity.serial; }

private:
    template <class U>
    static ObjectId idOf(U* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Object, U>)
            return target->id();
        else
            return dynamic_cast<const Object&>(*target).id();
    }

    ObjectId identity;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.id().serial; }
};
