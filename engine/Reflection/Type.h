#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine::reflection {

class Type;

enum class Kind {
    Opaque,  ///< Has no table: only its name is known.
    Bool,
    Integer,
    Float,  ///< `float` or `double`.
    String,
    Enum,
    Record,  ///< Any class or struct, from `Vec3` to components and assets.
    List,  ///< `List`, `std::vector`, `std::deque`, and arrays of a fixed length.
    Map,
    Optional,
    Shared,
    Ref,
    CallbackList,
    Event,
};

struct Field {
    std::string_view name;
    const Type* type = nullptr;
    const Type* owner = nullptr;  ///< The class that declares it.
    std::size_t offset = 0;  ///< Bytes from the start of the class that was asked for its fields.
    bool isPublic = false;
};

struct Parameter {
    /// What the operation itself takes.
    enum class Passing { Value, ObjectReference, ObjectPointer };

    std::string_view name;
    /// Without const and reference. `String` for `std::string_view`; `Ref<T>` for a `T&` or `T*` that is an `Object`.
    const Type* type = nullptr;
    Passing passing = Passing::Value;
};

/// One overload of an operation. "engine/Reflection/Call.h" calls it.
struct Method {
    using Thunk = void (*)(int selector, void* self, void* const* arguments, void* result);

    std::string_view name;
    const Type* owner = nullptr;
    const Type* result = nullptr;  ///< Null for none, and for one that reflection cannot hold.
    std::vector<Parameter> parameters;
    int requiredCount = 0;  ///< The parameters after these have defaults.
    bool isPublic = false;
    bool isStatic = false;
    bool isVirtual = false;
    bool returnsAddress = false;
    bool returnsObject = false;  ///< As a reference or pointer, of which `result` is the `Ref`.

    Thunk thunk = nullptr;
    int selector = 0;  ///< For a call with `requiredCount` arguments; each further argument adds one.

    bool takes(std::size_t count) const { return count >= std::size_t(requiredCount) && count <= parameters.size(); }
};

/// `foo` for `setFoo(x)`; `Foo` or `foo` for `SetFoo(x)`.
struct Property {
    const Type* type = nullptr;  ///< Of the setter's parameter.
    const Method* setter = nullptr;
    const Method* getter = nullptr;  ///< `foo()`, `Foo()`, `isFoo()`, `getFoo()` or `GetFoo()`; may be null.

    explicit operator bool() const { return setter != nullptr; }
};

struct Enumerator {
    std::string_view name;
    std::int64_t value = 0;
};

struct Operations;
struct RecordTable;

/// What is known of a C++ type. Types last as long as the program, so their addresses can be kept and compared.
/// None may be asked for before `main`.
class Type {
public:
    Type();
    ~Type();

    Kind kind = Kind::Opaque;
    std::string name;  ///< With its namespaces: "engine::Curve::Key", "List<float>".
    std::size_t size = 0;
    bool isSigned = false;  ///< Of an `Integer` or `Enum`.
    /// What a `List`, `Optional` or `Map` holds, or what a `Shared` or `Ref` points at.
    const Type* element = nullptr;
    const Type* key = nullptr;  ///< Of a `Map`.
    int fixedCount = -1;  ///< Of a `List` that is an array.
    std::vector<const Type*> arguments;  ///< What a `CallbackList` passes.
    std::span<const Enumerator> enumerators;

    /// By its qualified name, or by any tail of it ("Key", "Curve::Key") that only one class or enum has. Else null.
    static const Type* find(std::string_view name);
    /// Every class and enum whose qualified name is or ends in `name`, for those who can choose among them.
    static std::span<const Type* const> findAll(std::string_view name);
    /// Null unless it is a class or enum with a table, a number, `bool`, `std::string`, or was given to `typeOf`.
    static const Type* find(const std::type_info& type);
    /// Every class and enum with a table, by name.
    static std::span<const Type* const> all();

    /// Without namespaces and enclosing classes.
    std::string_view shortName() const;
    const Enumerator* findEnumerator(std::string_view name) const;
    const Enumerator* findEnumerator(std::int64_t value) const;

    /// The data of a record, private too, those of its bases first. Fields of types unknown to reflection are absent.
    std::span<const Field> fields() const;
    /// Its fields of the kind `Event`, which are not data.
    std::span<const Field> events() const;
    /// Among `fields`; one of the class itself hides one of a base.
    const Field* findField(std::string_view name) const;
    /// Its operations, then those of its bases that it does not override.
    std::span<const Method* const> methods() const;
    /// The overloads of that name, in the same order.
    std::span<const Method* const> findMethods(std::string_view name) const;
    /// With the first setter that fits the name. `findSetters` has all its overloads.
    Property findProperty(std::string_view name) const;
    std::vector<const Method*> findSetters(std::string_view property) const;
    const Method* findGetter(std::string_view property) const;
    /// Whether this class declares a virtual operation of that name, whatever its parameters.
    bool declaresVirtual(std::string_view name) const;

    /// The direct bases.
    std::span<const Type* const> bases() const;
    /// True for the type itself too.
    bool isA(const Type& base) const;
    /// The address of the `base` part of an instance; null when there is none.
    void* upcast(void* instance, const Type& base) const;
    /// Derived from `Object`: kept by `Ref`, never by value.
    bool isObject() const;
    /// Derived from `Asset`: shared by copies.
    bool isAsset() const;
    bool isAbstract() const;
    /// Whether `Value(type)`, `createShared` and `createObject` can make one.
    bool isConstructible() const;
    /// Numbers and records of nothing else: copying the bytes copies the value.
    bool isPlain() const;

    const Operations* operations = nullptr;
    const RecordTable* table = nullptr;

private:
    struct Ancestry;
    struct Layout;
    struct Behaviour;
    struct Details;

    // Each is read from the table when it is first needed, which for most types is never.
    const Ancestry& ancestry() const;
    const Layout& layout() const;
    const Behaviour& behaviour() const;

    std::unique_ptr<Details> details;
};

}  // namespace engine::reflection
