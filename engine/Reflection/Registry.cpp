/*
 * Builds the type registry out of the announced tables when a type is first asked for, and adds
 * pointer, composed and opaque types later, as they are met. Types are compared by address
 * elsewhere, so a `Type` must stay where it was made. Lookups by name read what the constructor
 * has fixed and take no lock, while the maps that still grow are reached under the mutex.
 */
#include <algorithm>
#include <mutex>

#include "engine/Reflection/Table.h"

namespace engine::reflection {
namespace {

template <class T>
constexpr Operations lifecycle{.construct = detail::construct<T>, .destroy = detail::destroy<T>};

/// The name of a pointer's type is that of its target behind one letter.
std::string_view targetKey(const std::type_info& pointer) {
    // In the Itanium naming scheme `int*` is "Pi" and `int` is "i", so skipping one letter gives
    // the key that `typeid(int).name()` would. Going by the pointer also works for a class that is
    // only declared, whose own `typeid` would not compile.
    return pointer.name() + 1;
}

class Registry {
public:
    /// Never destroyed, since static objects may hold values to the very end.
    static Registry& instance() {
        // The constructor must not ask for a type through `detail`: that would enter this function
        // again while the static is still being initialised, which is undefined.
        static Registry& registry = *new Registry;
        return registry;
    }

    // A deque does not move its elements when it grows at the end, so the reference stays good.
    // Once the registry is built, call this only with the mutex held.
    Type& add(Kind kind, std::string name, std::size_t size) {
        Type& type = types.emplace_back();
        type.kind = kind;
        type.name = std::move(name);
        type.size = size;
        return type;
    }

    // These two never change once they are built.
    std::vector<const Type*> declared;
    // The keys are views into `Type::name`, so a declared type must keep its name.
    std::unordered_map<std::string_view, std::vector<const Type*>> byNameTail;

    // Guards the two maps below and `types`. The constructor does without it, since other threads
    // wait for the static to be initialised.
    std::mutex mutex;
    std::unordered_map<std::string_view, const Type*> byKey;
    std::map<std::pair<Kind, const Type*>, const Type*> pointers;

private:
    Registry() {
        addBuiltIns();
        for (const TableFile* file = TableFile::first; file; file = file->next)
            for (const RecordTable* const* table = file->tables; *table; ++table) addTable(**table);
        // The tables are linked in the order of static initialisation, which may differ between
        // builds; sorting first gives `all` and the lists in `byNameTail` a steady order.
        std::ranges::sort(declared, {}, &Type::name);
        for (const Type* type : declared) addNames(*type);
    }

    template <class T>
    void addBuiltIn(Kind kind, const char* name) {
        Type& type = add(kind, name, sizeof(T));
        type.isSigned = std::is_signed_v<T>;
        type.operations = &lifecycle<T>;
        byKey[typeid(T).name()] = &type;
    }

    // These do not go into `declared`, so they are found by `type_info` but not by name.
    void addBuiltIns() {
        addBuiltIn<bool>(Kind::Bool, "bool");
        addBuiltIn<char>(Kind::Integer, "char");
        addBuiltIn<signed char>(Kind::Integer, "signed char");
        addBuiltIn<unsigned char>(Kind::Integer, "unsigned char");
        addBuiltIn<short>(Kind::Integer, "short");
        addBuiltIn<unsigned short>(Kind::Integer, "unsigned short");
        addBuiltIn<int>(Kind::Integer, "int");
        addBuiltIn<unsigned>(Kind::Integer, "unsigned");
        addBuiltIn<long>(Kind::Integer, "long");
        addBuiltIn<unsigned long>(Kind::Integer, "unsigned long");
        addBuiltIn<long long>(Kind::Integer, "long long");
        addBuiltIn<unsigned long long>(Kind::Integer, "unsigned long long");
        addBuiltIn<float>(Kind::Float, "float");
        addBuiltIn<double>(Kind::Float, "double");
        addBuiltIn<std::string>(Kind::String, "string");
    }

    void addTable(const RecordTable& table) {
        // An instance of a template has a table in every file that uses it; only some have its operations.
        const Type*& known = byKey[targetKey(*table.pointerType)];
        // Whichever table came first has set the name and size; a later one that has a thunk takes
        // over as the source of members.
        if (known) {
            if (table.members.thunk) const_cast<Type*>(known)->table = &table;
            return;
        }
        Type& type = add(table.isEnum ? Kind::Enum : Kind::Record, table.name, table.size);
        type.table = &table;
        type.isSigned = table.isSigned;
        type.enumerators = {table.enumerators.begin(), table.enumerators.end()};
        declared.push_back(known = &type);
    }

    void addNames(const Type& type) {
        std::string_view tail = type.name;
        byNameTail[tail].push_back(&type);
        // "a::b::C" is entered as itself, "b::C" and "C". Scopes inside template arguments are
        // left alone: "a::List<b::C>" adds just "List<b::C>".
        while (tail.find("::") < tail.find('<')) {
            tail.remove_prefix(tail.find("::") + 2);
            byNameTail[tail].push_back(&type);
        }
    }

    std::deque<Type> types;
};

std::string nameOf(const detail::Shape& shape, const std::type_info& pointer) {
    if (shape.kind == Kind::List) return "List<" + shape.element->name + ">";
    if (shape.kind == Kind::Optional) return "optional<" + shape.element->name + ">";
    if (shape.kind == Kind::Map) return "map<" + shape.key->name + ", " + shape.element->name + ">";
    // The readable name is that of the pointer, so its closing star is cut off.
    std::string name = readableName(pointer);
    name.pop_back();
    return name;
}

// Takes the mutex itself, which is not recursive, so `sharedType` has to call it before locking.
const Type& pointerType(Kind kind, const Type& target) {
    Registry& registry = Registry::instance();
    const std::lock_guard lock(registry.mutex);
    const Type*& known = registry.pointers[{kind, &target}];
    if (known) return *known;

    const bool isRef = kind == Kind::Ref;
    Type& type = registry.add(kind, (isRef ? "Ref<" : "Shared<") + target.name + ">",
                              isRef ? sizeof(ObjectId) : sizeof(std::shared_ptr<void>));
    type.element = &target;
    type.operations = isRef ? &lifecycle<ObjectId> : &lifecycle<std::shared_ptr<void>>;
    return *(known = &type);
}

}  // namespace

const Type& detail::namedType(const std::type_info& pointer) {
    Registry& registry = Registry::instance();
    const std::lock_guard lock(registry.mutex);
    const Type*& known = registry.byKey[targetKey(pointer)];
    // A type without a table gets size 0, by which `call` knows that it cannot hold such a result.
    if (!known) known = &registry.add(Kind::Opaque, nameOf({}, pointer), 0);
    return *known;
}

const Type& detail::composedType(const std::type_info& pointer, const Shape& shape) {
    Registry& registry = Registry::instance();
    const std::lock_guard lock(registry.mutex);
    Type& type = registry.add(shape.kind, nameOf(shape, pointer), shape.size);
    type.operations = shape.operations;
    type.element = shape.element;
    type.key = shape.key;
    type.fixedCount = shape.fixedCount;
    // The list ends with null, and may itself be null.
    for (const Type* const* argument = shape.arguments; argument && *argument; ++argument)
        type.arguments.push_back(*argument);
    registry.byKey.emplace(targetKey(pointer), &type);
    return type;
}

const Type& detail::refType(const Type& target) {
    return pointerType(Kind::Ref, target);
}

const Type& detail::sharedType(const Type& target, const std::type_info* pointer) {
    const Type& type = pointerType(Kind::Shared, target);
    if (!pointer) return type;
    Registry& registry = Registry::instance();
    const std::lock_guard lock(registry.mutex);
    registry.byKey.emplace(targetKey(*pointer), &type);
    return type;
}

std::span<const Type* const> Type::findAll(std::string_view name) {
    const auto& byNameTail = Registry::instance().byNameTail;
    const auto found = byNameTail.find(name);
    if (found == byNameTail.end()) return {};
    return found->second;
}

const Type* Type::find(std::string_view name) {
    const std::span<const Type* const> candidates = findAll(name);
    // A short name will do while it is unique. With "a::Node" and "b::Node" declared, "Node" gives
    // null, unless a type has exactly that full name.
    if (candidates.size() == 1) return candidates.front();
    const auto exact = std::ranges::find(candidates, name, &Type::name);
    return exact == candidates.end() ? nullptr : *exact;
}

const Type* Type::find(const std::type_info& type) {
    thread_local std::unordered_map<const std::type_info*, const Type*> recent;
    const Type*& cached = recent[&type];
    // Only hits are remembered: a null entry is looked up again, since the type may be registered
    // later. Opaque types count as unknown.
    if (cached) return cached;

    Registry& registry = Registry::instance();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.byKey.find(type.name());
    if (found != registry.byKey.end() && found->second->kind != Kind::Opaque) cached = found->second;
    return cached;
}

std::span<const Type* const> Type::all() {
    return Registry::instance().declared;
}

}  // namespace engine::reflection
