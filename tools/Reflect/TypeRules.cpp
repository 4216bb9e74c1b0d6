/*
 * Judges types by their structure: arrays by their element, containers by their arguments, and the
 * project's classes by their special members, bases and fields. isData is the widest question and
 * asks isWhole and isCopyable about whatever a container or callback has to make, destroy or copy.
 * The answers have side effects: definitions that were needed go into `headers` and accepted
 * template instances into `instances`, for the table writer to read afterwards. Verdicts reached
 * through members are kept for the life of the object.
 */
#include "tools/Reflect/TypeRules.h"

#include <algorithm>

namespace {

using Form = CppType::Form;
using Names = std::set<std::string_view>;

const Names sequences{"engine::List", "std::vector", "std::deque", "std::optional", "std::array"};
const Names maps{"std::map", "std::unordered_map"};
/// These can be made, copied and destroyed whatever their arguments are.
const Names handles{"engine::Ref",   "engine::Shared", "engine::Event",     "engine::CallbackList",   "std::shared_ptr",
                    "std::weak_ptr", "std::function",  "std::basic_string", "std::basic_string_view", "std::span"};
// isData has no case for these, so a field of such a type gets no row, but isWhole and isCopyable
// still look through them to their arguments.
const Names otherContainers{"std::set", "std::unordered_set", "std::pair", "std::tuple", "std::variant"};
// These turn up among the arguments of containers. Without this list isCopyable would refuse them
// as library classes, and the container with them.
const Names containerHelpers{"std::allocator", "std::less", "std::hash", "std::equal_to", "std::default_delete"};

/// The special members that a class declares.
struct SpecialMembers {
    bool writtenConstructor = false;
    bool defaultedConstructor = false;
    bool writtenDestructor = false;
    bool anyDestructor = false;
    bool writtenCopy = false;
    bool defaultedCopy = false;
    bool deletedCopy = false;
    // Set by a move constructor or a move assignment, even a deleted one, because declaring either
    // takes away the implicit copy constructor.
    bool anyMove = false;

    // Copy and move constructors are of the kind CXCursor_Constructor too, so they are picked out
    // before that kind is tested. Otherwise a lone copy constructor would count as
    // writtenConstructor and mislead isWhole.
    explicit SpecialMembers(Cursor record) {
        for (const Cursor member : record.children()) {
            const bool defaulted = clang_CXXMethod_isDefaulted(member);
            const bool deleted = clang_CXXMethod_isDeleted(member);
            if (member.kind() == CXCursor_Destructor) {
                anyDestructor = true;
                writtenDestructor = !defaulted;
            } else if (clang_CXXConstructor_isCopyConstructor(member)) {
                (deleted ? deletedCopy : defaulted ? defaultedCopy : writtenCopy) = true;
            } else if (clang_CXXConstructor_isMoveConstructor(member) ||
                       clang_CXXMethod_isMoveAssignmentOperator(member)) {
                anyMove = true;
            } else if (member.kind() == CXCursor_Constructor) {
                (defaulted ? defaultedConstructor : writtenConstructor) = true;
            }
        }
    }
};

bool isContainer(const CppType& type) {
    return sequences.contains(type.name) || maps.contains(type.name) || otherContainers.contains(type.name);
}

}  // namespace

bool TypeRules::isOwnRecord(const CppType& type) {
    // The names are tested as well because some handles and sequences are engine classes, not
    // library ones.
    return type.form == Form::Record && !type.spelling.empty() && !type.declaration.isFromLibrary() &&
           !handles.contains(type.name) && !isContainer(type);
}

bool TypeRules::isData(const CppType& type) {
    if (type.form == Form::Number || type.spelling == "::std::string") return true;
    if (type.form == Form::Array) return isElement(type.inner());
    // This list is also among the handles, which isOwnRecord turns down, so it has to be decided
    // before that test.
    if (type.name == "engine::CallbackList") return holdsForArguments(type, &TypeRules::isCallbackArgument);
    if (type.spelling.empty()) return false;
    if (type.form == Form::Enum) return !type.declaration.isFromLibrary();
    if (type.name == "engine::Ref") return true;
    if (type.name == "engine::Shared") {
        // A plain class may be merely declared here, as its definition is not asked for. A
        // template instance goes through isData instead, which checks its arguments and notes that
        // it needs a table.
        const CppType& target = type.inner();
        return (isOwnRecord(target) && !target.isInstance) || isData(target);
    }
    // `std::vector<bool>` packs its values and hands out proxies, so there is no `bool` to point
    // at.
    if (type.name == "std::vector" && type.inner().name == "bool") return false;
    if (sequences.contains(type.name)) return isElement(type.inner());
    if (maps.contains(type.name))
        return isElement(type.inner()) && isCopyable(type.inner()) && isElement(type.arguments[1]);
    if (!isOwnRecord(type) || !includeDefinition(type)) return false;
    // Returns before `instances` is touched: a class that counts as a callback list needs no table
    // of its own.
    if (const std::optional<CppType> callbacks = callbackListBase(type))
        return holdsForArguments(*callbacks, &TypeRules::isCallbackArgument);
    if (!type.isInstance) return true;
    if (!holdsForArguments(type, &TypeRules::isWhole)) return false;
    instances.emplace(type.spelling, type);
    return true;
}

// Searches depth first, in the order the bases are declared. If A derives from B and B from
// `engine::CallbackList<int>`, A yields that list.
std::optional<CppType> TypeRules::callbackListBase(const CppType& type) {
    if (type.form != Form::Record || type.definition.isNull()) return {};
    for (const Cursor member : type.definition.children()) {
        if (member.kind() != CXCursor_CXXBaseSpecifier) continue;
        CppType base = type.typeOf(member);
        if (base.name == "engine::CallbackList") return base;
        if (isOwnRecord(base))
            if (std::optional<CppType> found = callbackListBase(base)) return found;
    }
    return {};
}

bool TypeRules::isElement(const CppType& type) {
    // isData accepts a class that holds a `std::unique_ptr` to a merely declared type. An element
    // is also made and destroyed, which isWhole rules out for such a class.
    if (type.isConst || !isData(type) || !isWhole(type)) return false;
    // A destructor takes away the implicit move, and a growing vector would then try to copy.
    return !isOwnRecord(type) || isCopyable(type) || !SpecialMembers(type.definition).anyDestructor;
}

bool TypeRules::isCallbackArgument(const CppType& type) {
    const CppType& passed = type.withoutReference();
    // A `const std::vector<std::unique_ptr<T>>&` is refused because the vector cannot be copied,
    // while an `int` passes without further questions.
    return !isContainer(passed) || (isWhole(passed) && isCopyable(passed));
}

bool TypeRules::isWhole(const CppType& type) {
    if (type.form == Form::Array) return isWhole(type.inner());
    if (type.form != Form::Record || handles.contains(type.name) || containerHelpers.contains(type.name)) return true;
    if (type.isInstance && !holdsForArguments(type, &TypeRules::isWhole)) return false;
    if (isContainer(type) || (type.isInstance && type.declaration.isFromLibrary())) return true;
    if (!includeDefinition(type)) return false;
    if (type.definition.isFromLibrary()) return true;

    const SpecialMembers special(type.definition);
    // Making and destroying then go through functions the class declares itself, so its fields do
    // not matter. A class with `Widget();`, `~Widget();` and a `std::unique_ptr<Impl>` is whole
    // even where Impl is merely declared; without that pair, the pointer's argument fails the
    // test.
    if (special.writtenDestructor && special.writtenConstructor && !special.defaultedConstructor) return true;
    return holdsForMembers(type, &TypeRules::isWhole, wholeRecords);
}

bool TypeRules::isCopyable(const CppType& type) {
    if (type.form == Form::Array) return isCopyable(type.inner());
    if (type.form != Form::Record || handles.contains(type.name) || containerHelpers.contains(type.name)) return true;
    if (isContainer(type)) return holdsForArguments(type, &TypeRules::isCopyable);
    if (type.declaration.isFromLibrary() || !includeDefinition(type)) return false;

    const SpecialMembers special(type.definition);
    if (special.writtenCopy) return true;
    // A declared move removes the implicit copy, and a defaulted copy brings it back, though the
    // members can still prevent it.
    if (special.deletedCopy || (special.anyMove && !special.defaultedCopy)) return false;
    return holdsForMembers(type, &TypeRules::isCopyable, copyableRecords);
}

// False means the type is merely declared or its definition has errors. A yes for a project type
// also makes the written file include its header.
bool TypeRules::includeDefinition(const CppType& type) {
    if (type.definition.isNull() || clang_isInvalidDeclaration(type.definition)) return false;
    if (!type.definition.isFromLibrary()) headers.insert(type.definition.file());
    return true;
}

bool TypeRules::holdsForArguments(const CppType& type, Rule rule) {
    return std::ranges::all_of(type.arguments, [&](const CppType& argument) { return (this->*rule)(argument); });
}

// Each rule needs its own map, since a class can be whole and yet not copyable.
bool TypeRules::holdsForMembers(const CppType& record, Rule rule, Verdicts& verdicts) {
    // A record that holds a list of itself is judged by its other members.
    const auto [verdict, isNew] =
        verdicts.emplace(take(clang_getCursorUSR(record.declaration)) + record.spelling, true);
    // The provisional true ends the recursion. For a Node with a `std::vector<Node>` and a
    // `std::unique_ptr<int>`, isCopyable meets Node again and gets true, then the pointer turns
    // the final verdict to false.
    if (!isNew) return verdict->second;

    // The walk may add other records to the same map. `verdict` stays valid because inserting into
    // a `std::map` leaves its iterators alone.
    return verdict->second = std::ranges::all_of(record.definition.children(), [&](Cursor member) {
               const bool isPart = member.kind() == CXCursor_FieldDecl || member.kind() == CXCursor_CXXBaseSpecifier;
               return !isPart || (this->*rule)(record.typeOf(member));
           });
}
