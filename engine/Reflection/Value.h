#pragma once

#include "engine/Reflection/View.h"

namespace engine::reflection {

/// Owns one value of any type, or nothing. The value keeps its address when this is moved.
class Value {
public:
    Value() = default;
    /// With the type's defaults. Throws unless it `isConstructible`.
    explicit Value(const Type& type);
    /// A copy of `source`, converted to `type`.
    Value(const Type& type, View source);
    template <class T>
    static Value of(const T& value) {
        return {typeOf<T>(), View::of(value)};
    }
    /// `construct` must make a `type` in the memory that it is given, or throw.
    static Value build(const Type& type, const std::function<void(void*)>& construct);

    Value(const Value& other);
    Value(Value&& other) noexcept : held(std::exchange(other.held, {})) {}
    Value& operator=(Value other) noexcept {
        std::swap(held, other.held);
        return *this;
    }
    ~Value();

    explicit operator bool() const { return bool(held); }
    const Type& type() const { return held.type(); }
    View view() const { return held; }
    operator View() const { return held; }
    /// Null unless it holds a `T`.
    template <class T>
    T* as() const {
        return held.as<T>();
    }

private:
    View held;
};

/// A `Shared<type>` that points at a new instance.
Value createShared(const Type& type);
/// A `Shared<Base>` that points at a new instance of `type`. Throws unless that is derived from `Base`.
template <class Base>
Shared<Base> createShared(const Type& type) {
    Shared<Base> shared;
    View::of(shared).emplace(type);
    return shared;
}

/// A new instance of a class derived from `Object`.
std::unique_ptr<Object> createObject(const Type& type);

}  // namespace engine::reflection
