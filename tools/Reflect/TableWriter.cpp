/*
 * Turns parsed classes and enums into the text of one C++ source file of constexpr tables. Each
 * add filters a declaration, appends a numbered namespace with its `table` to `body`, and goes on
 * to what is nested in it. Meanwhile `rules` judges the types of bases and fields and gathers
 * headers and template instances. finish writes tables for those instances before it joins
 * includes, body and the list of tables, so it has to come after the last add.
 */
#include "tools/Reflect/TableWriter.h"

#include <fmt/core.h>

#include <algorithm>

#include "tools/Reflect/MethodWriter.h"

namespace {

/// The engine keeps these classes' fields in step with each other, so they are neither authored nor copied one by one.
const std::set<std::string_view> classesWithHiddenFields{"engine::Object",    "engine::SceneNode",
                                                         "engine::Component", "engine::SceneObject",
                                                         "engine::Transform", "engine::Asset"};

}  // namespace

// Template instances are turned away because baseRows and finish write those. A class that derives
// from `engine::CallbackList` gets no table, and the early return skips what is nested in it too.
void TableWriter::add(Cursor declaration) {
    if (!clang_isCursorDefinition(declaration) || clang_isInvalidDeclaration(declaration)) return;
    if (!declaration.isRecord() && declaration.kind() != CXCursor_EnumDecl) return;
    const CppType type = CppType::of(declaration.type());
    if (type.spelling.empty() || type.isInstance || TypeRules::callbackListBase(type)) return;

    rules.headers.insert(declaration.file());
    if (type.form == CppType::Form::Enum) return writeEnum(type);
    writeRecord(type, true);
    for (const Cursor member : declaration.children()) add(member);
}

// Writing one instance can make `rules` accept others, so the map is emptied entry by entry
// instead of being iterated. An instance that comes up again is stopped by `written`.
std::string TableWriter::finish() {
    while (!rules.instances.empty()) writeRecord(rules.instances.extract(rules.instances.begin()).mapped(), false);

    std::string text = "// Written by tools/Reflect.\n\n#include \"engine/Reflection/Table.h\"\n";
    text += commonInclude;
    for (const std::string& header : rules.headers) text += fmt::format("#include \"{}\"\n", header);
    text += "\nnamespace engine::reflection {\nnamespace {\n\n" + body + "constexpr const RecordTable* tables[] = {";
    // With two tables the list reads `{&table0::table, &table1::table, nullptr}`. With none, the
    // null pointer keeps the array from being empty.
    for (int index = 0; index < tableCount; ++index) text += fmt::format("&table{}::table, ", index);
    return text + "nullptr};\nconst TableFile file(tables);\n\n}\n}\n";
}

void TableWriter::writeEnum(const CppType& type) {
    std::string rows;
    for (const Cursor constant : type.definition.children()) {
        if (constant.kind() != CXCursor_EnumConstantDecl) continue;
        // An enumerator whose name is a C++ keyword is spelled with an underscore after it, and content names it
        // without.
        const std::string spelling = constant.name();
        const std::string name = spelling.ends_with('_') ? spelling.substr(0, spelling.size() - 1) : spelling;
        rows += fmt::format("    {{\"{}\", static_cast<::std::int64_t>(Self::{})}},\n", name, spelling);
    }

    body += fmt::format("namespace table{} {{\nusing Self = {};\n", tableCount++, type.spelling);
    const std::string enumerators = writeArray("Enumerator", "enumerators", rows);
    body += fmt::format("constexpr RecordTable table = enumTable<Self>(\"{}\", {});\n}}\n\n", type.name, enumerators);
}

// Each spelling is written once, and the first call decides on methods: an instance that baseRows
// wrote with them keeps them when finish comes to it without.
void TableWriter::writeRecord(const CppType& record, bool withMethods) {
    if (!written.insert(record.spelling).second) return;

    // Both calls come before the namespace opens, since baseRows may append a whole table for a
    // template base. Inside an open namespace that table would be nested, and `&table0::table` in
    // finish would not find it.
    FieldRows fields = fieldRows(record);
    const std::string bases = baseRows(record, fields.coverAll);
    body += fmt::format("namespace table{} {{\nusing Self = {};\n", tableCount++, record.spelling);
    std::string members = writeArray("BaseRow", "bases", bases);
    members += ", " + writeArray("FieldRow", "fields", fields.text);
    if (withMethods) {
        const MethodWriter methods(record, rules);
        members += ", " + writeArray("MethodRow", "methods", methods.methodRows);
        members += ", " + writeArray("ParameterRow", "parameters", methods.parameterRows);
        members += fmt::format(", \"{}\"", methods.virtualNames);
        if (!methods.cases.empty()) {
            body += "void thunk(int selector, void* self, void* const* in, void* out) {\n    switch (selector) {\n" +
                    methods.cases + "    }\n}\n";
            members += ", thunk";
        }
    }
    // A whole record with no bases or fields, written without methods, ends as `recordTable<Self,
    // true, true>("Name", {{}, {}})`.
    body += fmt::format("constexpr RecordTable table = recordTable<Self, {}, {}>(\"{}\", {{{}}});\n}}\n\n",
                        rules.isWhole(record), fields.coverAll, record.readableName(), members);
}

std::string TableWriter::baseRows(const CppType& record, bool& coverAll) {
    std::string rows;
    for (const Cursor member : record.definition.children()) {
        if (member.kind() != CXCursor_CXXBaseSpecifier) continue;
        const CppType base = record.typeOf(member);
        // A library class, a container or a class that is merely declared gets no row, and
        // clearing the caller's flag records the gap.
        if (!TypeRules::isOwnRecord(base) || base.definition.isNull()) {
            coverAll = false;
            continue;
        }
        if (base.isInstance) {
            // Calling its operations compiles their bodies, which may need all of its arguments.
            const auto isWhole = [&](const CppType& argument) { return rules.isWhole(argument); };
            writeRecord(base, std::ranges::all_of(base.arguments, isWhole));
        }
        rows += fmt::format("    {{typeOf<{0}>, upcast<Self, {0}>, {1:d}}},\n", base.spelling,
                            clang_isVirtualBase(member) != 0);
    }
    return rows;
}

TableWriter::FieldRows TableWriter::fieldRows(const CppType& record) {
    if (classesWithHiddenFields.contains(record.name)) return {.coverAll = false};

    FieldRows rows;
    for (const Cursor member : record.definition.children()) {
        // The fields of an anonymous struct or union are children of that record, not of this one,
        // so the loop writes no rows for them.
        if (clang_Cursor_isAnonymousRecordDecl(member)) rows.coverAll = false;
        if (member.kind() != CXCursor_FieldDecl) continue;
        const CppType type = record.typeOf(member);
        // A mutable field is a cache.
        const bool isWritable = !type.isConst && !clang_Cursor_isBitField(member) && !clang_CXXField_isMutable(member);
        // `offsetof` cannot take a bit-field. isData comes last because it also records headers
        // and instances, which a field already ruled out should not add. A public `speed` gives
        // `{"speed", typeOf<decltype(Self::speed)>, offsetof(Self, speed), 1}`.
        if (isWritable && !clang_isInvalidDeclaration(member) && (TypeRules::isEvent(type) || rules.isData(type)))
            rows.text += fmt::format("    {{\"{0}\", typeOf<decltype(Self::{0})>, offsetof(Self, {0}), {1:d}}},\n",
                                     member.name(), member.isPublic());
        else
            rows.coverAll = false;
    }
    return rows;
}

/// Answers how the table refers to it: there are no empty arrays.
std::string TableWriter::writeArray(const char* rowType, const char* name, const std::string& rows) {
    if (rows.empty()) return "{}";
    // The array lands in whichever namespace is open in `body`, so callers open theirs first and
    // write the table that names the array afterwards.
    body += fmt::format("constexpr {} {}[] = {{\n{}}};\n", rowType, name, rows);
    return name;
}
