#pragma once

#include <functional>

#include "engine/Reflection/TypeOf.h"

namespace engine {
class AuthoredCalls;
}

namespace engine::reflection {

/// A value of any type, seen in place; like a pointer, it owns nothing and may be empty. Each group of operations is
/// for one kind, and throws an `Error` for any other, as it does for a value that does not fit.
class View {
public:
    View() = default;
    View(const Type& type, void* address) : viewed(&type), place(address) {}
    /// An instance of a class with virtual operations is seen as the class that it really is.
    template <class T>
    static View of(const T& value) {
        void* address = const_cast<T*>(&value);
        if constexpr (std::is_polymorphic_v<T>)
            return View(typeOf<T>(), address).mostDerived();
        else
            return {typeOf<T>(), address};
    }

    explicit operator bool() const { return place != nullptr; }
    const Type& type() const { return *viewed; }
    Kind kind() const { return viewed->kind; }
    void* address() const { return place; }
    /// Null unless it is a `T` or derived from one.
    template <class T>
    T* as() const {
        return place ? static_cast<T*>(viewed->upcast(place, typeOf<T>())) : nullptr;
    }

    /// Sets it from a value of the same type, or of one that `isConvertible` to it. A record is copied field by
    /// field; what a `Shared` or `Ref` points at is not copied.
    void assign(View source) const;
    /// For people: logs and test reports.
    std::string toText() const;

    // Bool, Integer, Float and Enum: each reads as any of the three, and takes any that it can hold.
    bool boolean() const;
    std::int64_t integer() const;
    double number() const;
    void setBoolean(bool value) const;
    void setInteger(std::int64_t value) const;
    void setNumber(double value) const;

    // String.
    std::string& string() const;

    // Record.
    View field(const Field& field) const { return {*field.type, static_cast<char*>(place) + field.offset}; }
    /// Empty when it has no such field.
    View field(std::string_view name) const;
    /// The whole instance that this is a part of; itself when that class has no table.
    View mostDerived() const;

    // List, and Optional as a list of none or one. `count` and `clear` also serve a Map.
    int count() const;
    View at(int index) const;
    /// New items have their defaults. An array keeps its length, and refuses a greater one.
    void resize(int count) const;
    void clear() const { resize(0); }

    // Map.
    /// The value under `key`, added if it is not there.
    View entry(View key) const;
    void forEachEntry(const std::function<void(View key, View value)>& visit) const;

    // Shared and Ref.
    /// What it points at, as the class that it really is. Empty when unset.
    View target() const;

    // Shared.
    /// Points it at a new instance of `type`, its element type or one derived from that, and answers the instance.
    View emplace(const Type& type) const;
    /// Points it at `instance`, which `owner` keeps alive. An empty view unsets it.
    void share(const std::shared_ptr<void>& owner, View instance) const;
    const std::shared_ptr<void>& owner() const;

    // Ref.
    ObjectId& objectId() const;
    /// Null unsets it. Throws when the object is not of its element type.
    void setObject(Object* object) const;

    // CallbackList, and Event for `event`.
    AuthoredCalls& authoredCalls() const;
    EventBase& event() const;

private:
    void require(Kind kind) const;

    const Type* viewed = nullptr;
    void* place = nullptr;
};

/// Whether `assign` can take a `from` for a `to`: numbers, bools and enums among each other, an enum from its name,
/// related `Ref`s or `Shared`s, a `Ref` from an object, a base from a derived record, an optional from its element,
/// and lists of such. It may still refuse a particular value.
bool isConvertible(const Type& from, const Type& to);

/// Whether `object` is a `type`.
bool isInstance(const Object& object, const Type& type);

}  // namespace engine::reflection
