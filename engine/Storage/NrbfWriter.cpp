/*
 * Turns a value into one graph of numbered records. `write` unwraps the root and checks the
 * nesting, then `Writer` works through a queue: writing an object puts the records and lists it
 * refers to at the end, while strings and enums are written on the spot. `declare` decides how a
 * type is announced, and `writeValue` has to produce just what was announced, since primitive
 * members carry no mark of their own. Ids come from a single counter, so the order of writing also
 * settles the numbering.
 */
#include <fmt/core.h>

#include "engine/Storage/DateTime.h"
#include "engine/Storage/Nrbf.h"
#include "engine/Storage/Private/NrbfFormat.h"
#include "engine/Storage/Private/Records.h"

namespace engine::Nrbf {
namespace {

using reflection::Field;
using reflection::Kind;
using reflection::Type;
using reflection::View;

constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::string_view libraryName = "Brackwater";
/// The engine's own types, such as keys, are the platform's: they go under their namespace into a library apart.
constexpr std::string_view engineLibraryName = "Engine";
constexpr std::string_view engineNamespace = "engine::";
constexpr std::string_view systemLibraryName = "mscorlib";

/// How the file declares a member or an item.
struct Declaration {
    MemberCode code = MemberCode::Object;
    Primitive primitive = Primitive::None;
    std::string className = "System.Object";
    bool ofEngine = false;  ///< The class lies in the engine's library.
};

// One entry of a class description; `name` only points at text that the reflected field or a
// constant owns.
struct Member {
    std::string_view name;
    Declaration declaration;
};

// The table is indexed by the number of the primitive, so the blanks must stay to keep the later
// names in place: "Int32" stands at 8.
const char* nameOf(Primitive primitive) {
    static constexpr const char* names[] = {"",         "Boolean",  "Byte",   "",       "",      "",
                                            "Double",   "Int16",    "Int32",  "Int64",  "SByte", "Single",
                                            "TimeSpan", "DateTime", "UInt16", "UInt32", "UInt64"};
    return names[static_cast<int>(primitive)];
}

Declaration declare(Primitive primitive) {
    return {MemberCode::Primitive, primitive, fmt::format("System.{}", nameOf(primitive))};
}

Declaration declareClass(const Type& type) {
    const bool ofEngine = std::string_view(type.name).starts_with(engineNamespace);
    const std::string name = classNameOf(type);
    return {.code = MemberCode::Class, .className = ofEngine ? "engine." + name : name, .ofEngine = ofEngine};
}

Declaration declare(const Type& type) {
    if (primitiveOf(type) != Primitive::None) return declare(primitiveOf(type));
    switch (type.kind) {
        case Kind::String: return {.code = MemberCode::String, .className = "System.String"};
        case Kind::Enum:
        case Kind::Record: return declareClass(type);
        // The item's class and library become part of the name. A list of 32-bit integers ends in
        // "[[System.Int32, mscorlib]]", and a list of lists nests one such name in another.
        case Kind::List: {
            const Declaration item = declare(*type.element);
            const std::string_view library = item.code != MemberCode::Class ? systemLibraryName
                                             : item.ofEngine                ? engineLibraryName
                                                                            : libraryName;
            return {.code = MemberCode::SystemClass,
                    .className = fmt::format("{}[[{}, {}]]", listClassPrefix, item.className, library)};
        }
        case Kind::Optional:
        case Kind::Shared: {
            // A primitive has no room for null, so an optional integer is declared as a plain
            // object and `writeValue` marks it with its type. Strings and classes can be null as
            // they are.
            const Declaration held = declare(*type.element);
            return held.code == MemberCode::Primitive ? Declaration() : held;
        }
        default: throw Error(type.name + " cannot be written as MS-NRBF");
    }
}

Declaration declareArrayOf(const Declaration& item) {
    if (item.code == MemberCode::Primitive) return {MemberCode::PrimitiveArray, item.primitive};
    if (item.code == MemberCode::String) return {MemberCode::StringArray};
    if (item.code == MemberCode::Object) return {MemberCode::ObjectArray};
    // The item's code is kept, so an array of a class lies in the library of that class, and an
    // array of lists counts as a system class.
    return {.code = item.code, .className = item.className + "[]", .ofEngine = item.ofEngine};
}

/// What an optional or a `Shared` holds, which may be nothing; any other value is itself.
View contentOf(View value) {
    if (value.kind() == Kind::Optional) return value.count() > 0 ? contentOf(value.at(0)) : View();
    if (value.kind() == Kind::Shared) return value.owner() ? contentOf(value.target()) : View();
    return value;
}

/// Nothing is written that the reader would refuse. A circle is endlessly deep.
void checkNesting(View value, int depth) {
    value = contentOf(value);
    // Primitives are not objects of the graph and take up no level, so they may lie just below the
    // deepest object.
    if (!value || primitiveOf(value.type()) != Primitive::None) return;
    // The root has depth 0, as the reader's stack is empty when it opens the root. Both sides
    // therefore stop at the same object, and a list counts as one level together with its array.
    if (depth == deepestNesting) throw Error("its records are nested too deeply, or refer to each other in a circle");
    if (value.kind() == Kind::List)
        for (int index = 0; index < value.count(); ++index) checkNesting(value.at(index), depth + 1);
    for (const Field& field : value.type().fields())
        if (isStorable(*field.type)) checkNesting(value.field(field), depth + 1);
}

/// Writes the root, and then each object that was referred to, in the order in which they were met.
class Writer {
public:
    // The header gives the root's id, -1 as its own id, and version 1.0. The queue may grow while
    // an object is written, and the loop ends when nothing new was met. The root is not entered in
    // `ids`, which is enough because `checkNesting` has refused any record that leads back to
    // itself. The result is moved out, so a `Writer` serves for one graph.
    std::string write(View root) {
        put(RecordCode::Header, rootId, std::int32_t{-1}, std::int32_t{1}, std::int32_t{0});
        put(RecordCode::Library, libraryId);
        putString(libraryName);
        waiting.push_back({rootId, root});
        for (; !waiting.empty(); waiting.pop_front()) {
            const Waiting next = waiting.front();
            next.isArray ? writeArray(next.id, next.value) : writeObject(next.id, next.value);
        }
        put(RecordCode::End);
        return std::move(bytes);
    }

private:
    struct Waiting {
        std::int32_t id;
        View value;
        bool isArray = false;  ///< The items of a list, not the list itself.
    };

    // Copies each value as it lies in memory, so the type of an argument fixes its width in the
    // file; this is why callers spell out `std::int32_t`.
    template <class... Values>
    void put(Values... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    /// A text that is not UTF-8 could not be read back, so its broken sequences are replaced.
    void putString(std::string_view text) {
        if (!isUtf8(text)) return putString(toUtf8(text));
        std::size_t length = text.size();
        // The length goes out in groups of seven bits, the lowest first, with the top bit set
        // while more follow. 300 becomes 0xAC 0x02.
        for (; length >= 0x80; length >>= 7) put(static_cast<std::uint8_t>(length | 0x80));
        put(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    // The value must have a primitive type. A date is packed into 64 bits, the zone above the
    // ticks, and `dateFrom` in the reader takes it apart again.
    void putPrimitive(View value) {
        if (const auto* date = value.as<DateTime>())
            put(static_cast<std::uint64_t>(date->ticks) | static_cast<std::uint64_t>(date->zone) << dateZoneShift);
        else
            bytes.append(static_cast<const char*>(value.address()), value.type().size);
    }

    // Strings, plain objects and the arrays of both are fully described by their code and add
    // nothing here.
    void putDetails(const Declaration& declaration) {
        const MemberCode code = declaration.code;
        if (code == MemberCode::Primitive || code == MemberCode::PrimitiveArray) put(declaration.primitive);
        if (code == MemberCode::SystemClass || code == MemberCode::Class) putString(declaration.className);
        if (code == MemberCode::Class) put(libraryOf(declaration));
    }

    // For a class of the engine, `declareEngineLibrary` must have run before, or the id would
    // still be 0.
    std::int32_t libraryOf(const Declaration& declaration) const {
        return declaration.ofEngine ? engineLibraryId : libraryId;
    }

    /// The format lets a library come before any record, and it has to come before the first that names it.
    void declareEngineLibrary(const Declaration& declaration) {
        if (!declaration.ofEngine || engineLibraryId != 0) return;
        engineLibraryId = nextId++;
        put(RecordCode::Library, engineLibraryId);
        putString(engineLibraryName);
    }

    // A value of primitive type goes out bare, because the class or the array has already named
    // its type. Everything else starts with a record code, and an unset value is a null record.
    void writeValue(View declared) {
        if (primitiveOf(declared.type()) != Primitive::None) return putPrimitive(declared);
        const View value = contentOf(declared);
        if (!value) return put(RecordCode::Null);

        // Only an optional or a `Shared` gets here with a primitive, and its declaration said no
        // more than "object".
        if (const Primitive primitive = primitiveOf(value.type()); primitive != Primitive::None) {
            put(RecordCode::TypedPrimitive, primitive);
            putPrimitive(value);
        } else if (value.kind() == Kind::String) {
            writeObject(nextId++, value);
        } else if (value.kind() == Kind::Enum) {
            writeObject(-nextId++, value);  // The format numbers what cannot be referred to below zero.
        } else {
            // The type belongs to the key because a record and its first field can have the same
            // address. The id is used up only if the pair is new; otherwise the reference names
            // the object that already has one.
            const auto [known, isNew] = ids.try_emplace({value.address(), &value.type()}, nextId);
            if (isNew) waiting.push_back({nextId++, value});
            put(RecordCode::Reference, known->second);
        }
    }

    void writeObject(std::int32_t id, View value) {
        if (value.kind() == Kind::String) {
            put(RecordCode::String, id);
            return putString(value.string());
        }
        writeClass(id, value.type());
        if (value.kind() == Kind::Enum) {
            // The width has to agree with `membersOf`: an enum of one byte still takes four, and
            // one wider than four bytes takes eight.
            value.type().size > sizeof(std::int32_t) ? put(value.integer())
                                                     : put(static_cast<std::uint32_t>(value.integer()));
        } else if (value.kind() == Kind::List) {
            // These are the items, the size and the version, in the order of `membersOf`. The
            // array gets the id that the reference has just named, so `nextId` may only advance
            // afterwards.
            put(RecordCode::Reference, nextId, std::int32_t{value.count()}, std::int32_t{0});
            waiting.push_back({nextId++, value, true});
        } else {
            // The same fields in the same order as in `membersOf`; the values carry no names, so a
            // difference would shift all that follow.
            for (const Field& field : value.type().fields())
                if (isStorable(*field.type)) writeValue(value.field(field));
        }
    }

    /// A class is described with its first instance, which the later ones name.
    void writeClass(std::int32_t id, const Type& type) {
        const auto [first, isNew] = firstInstances.try_emplace(&type, id);
        if (!isNew) return put(RecordCode::ClassWithId, id, first->second);

        const Declaration own = declare(type);
        const std::vector<Member> members = membersOf(type);
        declareEngineLibrary(own);
        // A library is a record of its own and cannot stand inside the class record, so those
        // needed by the members are declared before it begins.
        for (const Member& member : members) declareEngineLibrary(member.declaration);
        put(own.code == MemberCode::Class ? RecordCode::Class : RecordCode::SystemClass, id);
        putString(own.className);
        put(static_cast<std::int32_t>(members.size()));
        for (const Member& member : members) putString(member.name);
        // All names come first, then all codes, then all details; the three loops cannot be merged
        // into one.
        for (const Member& member : members) put(member.declaration.code);
        for (const Member& member : members) putDetails(member.declaration);
        if (own.code == MemberCode::Class) put(libraryOf(own));
    }

    static std::vector<Member> membersOf(const Type& type) {
        if (type.kind == Kind::Enum) {
            // Each enum narrower than four bytes fits a signed 32-bit number, even an unsigned
            // one. Only an unsigned enum of four bytes needs UInt32.
            const bool fitsInt32 = type.size < sizeof(std::int32_t) || type.isSigned;
            const Primitive narrow = fitsInt32 ? Primitive::Int32 : Primitive::UInt32;
            return {{enumValueMember, declare(type.size > sizeof(std::int32_t) ? Primitive::Int64 : narrow)}};
        }
        if (type.kind == Kind::List)
            return {{listItemsMember, declareArrayOf(declare(*type.element))},
                    {listSizeMember, declare(Primitive::Int32)},
                    {listVersionMember, declare(Primitive::Int32)}};

        std::vector<Member> members;
        for (const Field& field : type.fields())
            if (isStorable(*field.type)) members.push_back({field.name, declare(*field.type)});
        return members;
    }

    void writeArray(std::int32_t id, View list) {
        const Declaration item = declare(*list.type().element);
        const std::int32_t count = list.count();
        if (item.code == MemberCode::Primitive) {
            put(RecordCode::PrimitiveArray, id, count, item.primitive);
        } else if (item.code == MemberCode::String || item.code == MemberCode::Object) {
            // Plain objects arise here from optional or shared primitives, each of which then
            // brings its own type or a null record.
            put(item.code == MemberCode::String ? RecordCode::StringArray : RecordCode::ObjectArray, id, count);
        } else {
            constexpr std::uint8_t plainShape = 0;
            constexpr std::int32_t dimensions = 1;
            declareEngineLibrary(item);
            // The general array record states its shape, the number of dimensions and the length,
            // and then the item's type as a class member would.
            put(RecordCode::Array, id, plainShape, dimensions, count, item.code);
            putDetails(item);
        }
        for (int index = 0; index < count; ++index) writeValue(list.at(index));
    }

    std::string bytes;
    // The ids of the root and the library are taken, so the first free one is 3.
    std::int32_t nextId = libraryId + 1;
    std::int32_t engineLibraryId = 0;  ///< Until it is needed.
    std::deque<Waiting> waiting;
    // Objects that already have an id, whether they are written or still waiting.
    std::map<std::pair<const void*, const Type*>, std::int32_t> ids;
    // The id under which each type was first written and described.
    std::map<const Type*, std::int32_t> firstInstances;
};

}  // namespace

std::string write(View value) {
    const View root = contentOf(value);
    // An unset optional or `Shared` leaves nothing to number, and a bare primitive is no object.
    if (!root || primitiveOf(root.type()) != Primitive::None) throw Error("the root of a graph must be an object");
    checkNesting(root, 0);
    return Writer().write(root);
}

}  // namespace engine::Nrbf
