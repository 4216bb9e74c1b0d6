#pragma once

// The form of the constant tables that tools/Reflect writes. Only they and this module include it.

#include <cstddef>

#include "engine/Reflection/TypeOf.h"

namespace engine::reflection {

using TypeGetter = const Type& (*)();

template <class Row>
struct Rows {
    const Row* first = nullptr;
    std::size_t count = 0;

    constexpr Rows() = default;
    template <std::size_t length>
    constexpr Rows(const Row (&rows)[length]) : first(rows), count(length) {}

    const Row* begin() const { return first; }
    const Row* end() const { return first + count; }
};

struct BaseRow {
    TypeGetter type;
    void* (*upcast)(void* derived);
    bool isVirtual;
};

struct FieldRow {
    const char* name;
    TypeGetter type;
    std::uint32_t offset;
    bool isPublic;
};

/// Its parameters follow those of the row before, and so do its selectors.
struct MethodRow {
    const char* name;
    TypeGetter result;
    std::uint8_t requiredCount;
    std::uint8_t parameterCount;
    bool isPublic;
    bool isStatic;
    bool isVirtual;
    bool returnsAddress;
};

struct ParameterRow {
    const char* name;
    TypeGetter type;
    bool isPointer;
};

struct MemberRows {
    Rows<BaseRow> bases;
    Rows<FieldRow> fields;
    Rows<MethodRow> methods;
    Rows<ParameterRow> parameters;
    const char* virtualNames = "";  ///< Each between two blanks.
    Method::Thunk thunk = nullptr;
};

/// The whole instance behind a pointer to one of its parts.
struct WholeInstance {
    const std::type_info* type;
    void* address;
};

/// A class or an enum.
struct RecordTable {
    const char* name;
    const std::type_info* pointerType;
    std::size_t size;
    MemberRows members;
    Rows<Enumerator> enumerators;
    bool isEnum = false;
    bool isSigned = false;
    bool isAbstract = false;
    bool mayBePlain = false;  ///< Its bytes can be copied, and every field has a row.

    void (*construct)(void* memory) = nullptr;
    void (*destroy)(void* instance) = nullptr;
    std::shared_ptr<void> (*makeShared)() = nullptr;  ///< For a class that must know its own owner.
    WholeInstance (*whole)(void* instance) = nullptr;  ///< These two for a class with virtual operations.
    void* (*fromObject)(Object* object) = nullptr;
    Object* (*makeObject)() = nullptr;  ///< For components, whose class has its own `new` and `delete`.
};

/// Announces the tables of one file. Nothing is read from them until a type is first asked for.
struct TableFile {
    explicit TableFile(const RecordTable* const* tables) : tables(tables), next(std::exchange(first, this)) {}

    const RecordTable* const* tables;  ///< Ends with null.
    const TableFile* next;

    static inline constinit const TableFile* first = nullptr;
};

template <class Derived, class Base>
void* upcast(void* derived) {
    return static_cast<Base*>(static_cast<Derived*>(derived));
}

template <class T>
constexpr RecordTable enumTable(const char* name, Rows<Enumerator> enumerators) {
    return {name, &typeid(T*), sizeof(T), {}, enumerators, true, std::is_signed_v<std::underlying_type_t<T>>};
}

/// `isWhole`: the definitions needed to make and destroy one are at hand.
template <class T, bool isWhole, bool everyFieldHasRow>
constexpr RecordTable recordTable(const char* name, MemberRows members) {
    RecordTable table{name, &typeid(T*), sizeof(T), members};
    table.isAbstract = std::is_abstract_v<T>;
    if constexpr (everyFieldHasRow) table.mayBePlain = __is_trivially_copyable(T);
    if constexpr (std::is_polymorphic_v<T>) {
        table.whole = [](void* instance) {
            T* part = static_cast<T*>(instance);
            return WholeInstance{&typeid(*part), dynamic_cast<void*>(part)};
        };
        table.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    }
    if constexpr (isWhole && !std::is_abstract_v<T> && alignof(T) <= alignof(std::max_align_t)) {
        if constexpr (requires(T * instance) { instance->~T(); }) table.destroy = detail::destroy<T>;
        if constexpr (requires { T(); }) {
            table.construct = detail::construct<T>;
            if constexpr (std::is_convertible_v<T*, Object*>) table.makeObject = []() -> Object* { return new T(); };
            if constexpr (requires(T * instance) { instance->weak_from_this(); })
                table.makeShared = []() -> std::shared_ptr<void> { return std::shared_ptr<T>(new T()); };
        }
    }
    return table;
}

}  // namespace engine::reflection
