/*
 * Answers questions about a type from its static table, building the answers on first use. Three
 * cached records do the work: one for bases, one for fields and events, one for methods. Building
 * a record asks the bases for theirs, so inherited entries are copied from finished lists. The
 * accessors return spans and pointers into these records, which stay valid as long as the type. A
 * type without a table has no rows, so its lists come out empty.
 */
#include "engine/Reflection/Type.h"

#include <algorithm>
#include <mutex>

#include "engine/Core/Asset.h"
#include "engine/Reflection/Table.h"

namespace engine::reflection {
namespace {

// Threads that race for the first get wait for one build. Building must not ask for the same
// record of the same type, since call_once would then wait for itself.
template <class T>
class Lazy {
public:
    const T& get(const Type& type) {
        std::call_once(once, [&] { value = std::make_unique<T>(type); });
        return *value;
    }

private:
    std::once_flag once;
    std::unique_ptr<T> value;
};

const MemberRows& rowsOf(const Type& type) {
    static constexpr MemberRows none;
    return type.table ? type.table->members : none;
}

/// Of a base that is not virtual. The cast only adds to the address, so any address will do.
std::size_t offsetOf(const BaseRow& base) {
    alignas(64) static char anywhere;
    // With a base that starts 16 bytes into the class, the cast returns the address of anywhere
    // plus 16, and the difference is 16. A virtual base would have to be looked up in a live
    // instance, which this is not.
    return reinterpret_cast<std::uintptr_t>(base.upcast(&anywhere)) - reinterpret_cast<std::uintptr_t>(&anywhere);
}

/// The tool cannot know whether another header's class got a table, so that is asked here.
bool isData(const Type& type) {
    if (type.kind == Kind::Opaque || type.isObject()) return false;
    if (type.kind == Kind::Ref) return true;
    if (type.kind == Kind::Shared) return type.element->kind == Kind::Record || isData(*type.element);
    return (!type.key || isData(*type.key)) && (!type.element || isData(*type.element));
}

Parameter makeParameter(const ParameterRow& row) {
    const Type& type = row.type();
    if (!type.isObject()) return {row.name, &type};
    using enum Parameter::Passing;
    return {row.name, &detail::refType(type), row.isPointer ? ObjectPointer : ObjectReference};
}

// Compares parameter types by address and leaves the name to the caller. Given an inherited
// virtual f(int), an own f(int) replaces it, while f(float) stands beside it.
bool overrides(const Method& method, const Method& inherited) {
    return inherited.isVirtual &&
           std::ranges::equal(method.parameters, inherited.parameters, {}, &Parameter::type, &Parameter::type);
}

std::string capitalised(std::string_view name) {
    std::string text(name);
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

struct Type::Ancestry {
    std::vector<const Type*> bases;
    std::vector<const Type*> ancestors;
    bool isObject = false;
    bool isAsset = false;

    explicit Ancestry(const Type& type) : isObject(&type == &typeOf<Object>()), isAsset(&type == &typeOf<Asset>()) {
        for (const BaseRow& row : rowsOf(type).bases) {
            const Type& base = row.type();
            const Ancestry& inherited = base.ancestry();
            bases.push_back(&base);
            ancestors.push_back(&base);
            // A base reached by two paths is listed twice, so ancestors serves for lookup and not
            // for counting.
            ancestors.insert(ancestors.end(), inherited.ancestors.begin(), inherited.ancestors.end());
            isObject |= inherited.isObject;
            isAsset |= inherited.isAsset;
        }
    }
};

struct Type::Layout {
    std::vector<Field> fields;
    std::vector<Field> events;
    bool isPlain = false;

    explicit Layout(const Type& type) : isPlain(type.table && type.table->mayBePlain) {
        // The place of a virtual base depends on the whole object, so its fields have no fixed
        // offset and are left out.
        for (const BaseRow& base : rowsOf(type).bases)
            if (!base.isVirtual) inherit(base.type().layout(), offsetOf(base));
        for (const FieldRow& row : rowsOf(type).fields) {
            const Field field{row.name, &row.type(), &type, row.offset, row.isPublic};
            // Looks at each row before those that are not data are dropped, so a field of unknown
            // type makes the record not plain.
            isPlain = isPlain && field.type->isPlain();
            // Asked before isData, which would accept an event because it has neither element nor
            // key.
            if (field.type->kind == Kind::Event)
                events.push_back(field);
            else if (isData(*field.type))
                fields.push_back(field);
        }
    }

    // Offsets of a base count from its own start. A field at 8 in a base that lies at 16 ends up
    // at 24; its owner remains the class that declared it.
    void inherit(const Layout& base, std::size_t offset) {
        isPlain &= base.isPlain;
        for (const Field& field : base.fields) fields.emplace_back(field).offset += offset;
        for (const Field& event : base.events) events.emplace_back(event).offset += offset;
    }
};

// The pointers in methods and byName lead into own, here or in a base's record, so own must not
// change once add has run.
struct Type::Behaviour {
    std::deque<Method> own;
    std::vector<const Method*> methods;
    std::unordered_map<std::string_view, std::vector<const Method*>> byName;

    explicit Behaviour(const Type& type) {
        readRows(type);
        for (const Method& method : own) add(method);
        for (const Type* base : type.bases())
            for (const Method* inherited : base->methods()) {
                // Own methods are in the list by now, so an override keeps out the method it
                // replaces. The address test catches one method that arrives through two bases.
                const auto replaces = [&](const Method* method) {
                    return method == inherited || overrides(*method, *inherited);
                };
                if (std::ranges::none_of(byName[inherited->name], replaces)) add(*inherited);
            }
    }

    void readRows(const Type& type) {
        const MemberRows& rows = rowsOf(type);
        // The parameters of successive methods lie end to end in one array, so this cursor must
        // advance through the rows in their order.
        const ParameterRow* parameter = rows.parameters.begin();
        int selector = 0;
        for (const MethodRow& row : rows.methods) {
            const Type* result = row.result ? &row.result() : nullptr;
            const bool returnsObject = result && result->isObject();
            if (returnsObject) result = &detail::refType(*result);
            own.push_back({.name = row.name,
                           .owner = &type,
                           .result = result,
                           .requiredCount = row.requiredCount,
                           .isPublic = row.isPublic,
                           .isStatic = row.isStatic,
                           .isVirtual = row.isVirtual,
                           .returnsAddress = row.returnsAddress,
                           .returnsObject = returnsObject,
                           .thunk = rows.thunk,
                           .selector = selector});
            for (int index = 0; index < row.parameterCount; ++index)
                own.back().parameters.push_back(makeParameter(*parameter++));
            // One selector for each argument count that is allowed. With three parameters of which
            // one is required, a method at 0 takes 0, 1 and 2, and the next starts at 3.
            selector += row.parameterCount - row.requiredCount + 1;
        }
    }

    void add(const Method& method) {
        methods.push_back(&method);
        byName[method.name].push_back(&method);
    }
};

// Separate flags let Behaviour ask for the bases of its own type, which builds Ancestry, while it
// is itself being built.
struct Type::Details {
    Lazy<Ancestry> ancestry;
    Lazy<Layout> layout;
    Lazy<Behaviour> behaviour;
};

Type::Type() : details(std::make_unique<Details>()) {}

Type::~Type() = default;

const Type::Ancestry& Type::ancestry() const {
    return details->ancestry.get(*this);
}

const Type::Layout& Type::layout() const {
    return details->layout.get(*this);
}

const Type::Behaviour& Type::behaviour() const {
    return details->behaviour.get(*this);
}

std::string_view Type::shortName() const {
    // The search ends at the first '<', so a namespace inside template arguments is not taken for
    // a separator: engine::List<engine::Curve> gives List<engine::Curve>.
    const std::size_t separator = name.rfind("::", name.find('<'));
    return std::string_view(name).substr(separator == std::string::npos ? 0 : separator + 2);
}

const Enumerator* Type::findEnumerator(std::string_view name) const {
    const auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    return found == enumerators.end() ? nullptr : &*found;
}

const Enumerator* Type::findEnumerator(std::int64_t value) const {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

std::span<const Field> Type::fields() const {
    return layout().fields;
}

std::span<const Field> Type::events() const {
    return layout().events;
}

const Field* Type::findField(std::string_view name) const {
    const std::span<const Field> all = fields();
    // Searches from the back, where the fields of the class itself stand, so they are found before
    // those of a base with the same name.
    const auto found = std::ranges::find(all.rbegin(), all.rend(), name, &Field::name);
    return found == all.rend() ? nullptr : &*found;
}

std::span<const Method* const> Type::methods() const {
    return behaviour().methods;
}

std::span<const Method* const> Type::findMethods(std::string_view name) const {
    const auto& byName = behaviour().byName;
    const auto found = byName.find(name);
    if (found == byName.end()) return {};
    return found->second;
}

Property Type::findProperty(std::string_view name) const {
    const std::vector<const Method*> setters = findSetters(name);
    if (setters.empty()) return {};
    return {setters.front()->parameters.front().type, setters.front(), findGetter(name)};
}

std::vector<const Method*> Type::findSetters(std::string_view property) const {
    std::vector<const Method*> setters;
    const std::string name = capitalised(property);
    for (const std::string& setter : {"set" + name, "Set" + name})
        for (const Method* method : findMethods(setter))
            if (method->takes(1)) setters.push_back(method);
    return setters;
}

const Method* Type::findGetter(std::string_view property) const {
    const std::string name = capitalised(property);
    // The order decides when several exist. For visible it tries visible, Visible, isVisible,
    // getVisible, GetVisible.
    for (const std::string& getter : {std::string(property), name, "is" + name, "get" + name, "Get" + name})
        for (const Method* method : findMethods(getter))
            if (method->takes(0) && method->result) return method;
    return nullptr;
}

bool Type::declaresVirtual(std::string_view name) const {
    // The names stand in one text with a space on both sides, so Up is not found inside Update.
    // Bases are not searched.
    return std::string_view(rowsOf(*this).virtualNames).find(" " + std::string(name) + " ") != std::string_view::npos;
}

std::span<const Type* const> Type::bases() const {
    return ancestry().bases;
}

bool Type::isA(const Type& base) const {
    return this == &base || (table && std::ranges::count(ancestry().ancestors, &base) > 0);
}

void* Type::upcast(void* instance, const Type& base) const {
    if (this == &base) return instance;
    // Goes up one base at a time, depth first, and takes the first path that reaches the target.
    // Each step adjusts the address, so instance must really be of this type.
    for (const BaseRow& row : rowsOf(*this).bases)
        if (void* part = row.type().upcast(row.upcast(instance), base)) return part;
    return nullptr;
}

bool Type::isObject() const {
    return table && ancestry().isObject;
}

bool Type::isAsset() const {
    return table && ancestry().isAsset;
}

bool Type::isAbstract() const {
    return table && table->isAbstract;
}

bool Type::isConstructible() const {
    if (kind == Kind::Record) return table->construct && table->destroy;
    // Arrays have no operations of their own, so their items decide.
    if (fixedCount >= 0) return element->isConstructible();
    return kind == Kind::Enum || operations;
}

bool Type::isPlain() const {
    if (kind == Kind::Record) return layout().isPlain;
    if (fixedCount >= 0) return element->isPlain();
    return kind == Kind::Bool || kind == Kind::Integer || kind == Kind::Float || kind == Kind::Enum;
}

}  // namespace engine::reflection
