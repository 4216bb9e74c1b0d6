/*
 * Generates, for each method of a record that reflection can call, a table row, rows for its
 * parameters and the switch cases that make the call. The constructor does all the work: it first
 * reads every overload, then writes the methods in the order of their declaration. argumentFor and
 * resultFor supply the C++ text that takes values from `in` and puts the result into `out`. A
 * method whose result or required parameters cannot be passed is left out.
 */
#include "tools/Reflect/MethodWriter.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using Form = CppType::Form;

bool isStringView(const CppType& type) {
    return type.name == "std::basic_string_view" && type.inner().name == "char";
}

bool isVirtual(Cursor method) {
    // In a template with a dependent base, only the keyword tells.
    const auto overrides = [](Cursor child) {
        return child.kind() == CXCursor_CXXOverrideAttr || child.kind() == CXCursor_CXXFinalAttr;
    };
    return clang_CXXMethod_isVirtual(method) || std::ranges::any_of(method.children(), overrides);
}

std::string declarationText(Cursor cursor) {
    return take(clang_getCursorPrettyPrinted(cursor, nullptr));
}

bool isCallable(Cursor method) {
    const std::string name = method.name();
    // Turns away "operator==" and the like, but not an ordinary method whose name merely begins
    // with "operator".
    if (name.starts_with("operator") && !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); }))
        return false;
    // The generated code calls through a pointer, which gives an lvalue, so a method qualified
    // with && could not be called.
    if (clang_isInvalidDeclaration(method) || clang_CXXMethod_isDeleted(method) || clang_Cursor_isVariadic(method) ||
        clang_Type_getCXXRefQualifier(method.type()) == CXRefQualifier_RValue)
        return false;
    // Constraints and consteval are recognised in the printed declaration.
    const std::string text = declarationText(method);
    return text.find(" requires ") == std::string::npos && text.find("consteval ") == std::string::npos;
}

bool hasDefault(Cursor parameter) {
    return declarationText(parameter).find(" = ") != std::string::npos;
}

std::string getterOf(const std::string& spelling) {
    return "typeOf<" + spelling + ">";
}

}  // namespace

MethodWriter::MethodWriter(const CppType& record, TypeRules& rules) : record(record), rules(rules) {
    std::vector<Cursor> methods = record.definition.children();
    std::erase_if(methods, [](Cursor member) { return member.kind() != CXCursor_CXXMethod; });

    std::map<std::string, std::vector<Overload>> overloads;
    // All overloads are read before the first is written, because isAmbiguous compares each with
    // the full set.
    for (const Cursor method : methods) overloads[method.name()].push_back(read(method));

    std::map<std::string, std::size_t> written;
    for (const Cursor method : methods) {
        const std::string name = method.name();
        if (isVirtual(method)) virtualNames += " " + name + " ";
        // The counter rises for methods that are not callable too; otherwise later overloads of
        // that name would be paired with the wrong entry. The reference must lead into the stored
        // list, as isAmbiguous tells a method from its rivals by address.
        const Overload& overload = overloads[name][written[name]++];
        if (isCallable(method)) write(overload, overloads[name]);
    }
}

MethodWriter::Overload MethodWriter::read(Cursor method) const {
    Overload overload{method};
    for (int index = 0; index < clang_Cursor_getNumArguments(method); ++index) {
        const Cursor parameter = clang_Cursor_getArgument(method, index);
        overload.parameters.push_back(record.typeOf(parameter));
        // Ends as the position after the last parameter without a default: (int a, int b = 2)
        // requires 1.
        if (!hasDefault(parameter)) overload.requiredCount = index + 1;
    }
    return overload;
}

// Whether a call with `count` arguments could also mean another overload. References are ignored
// in the comparison, so int and const int& are alike. Given f(int) and f(int, bool = true), one
// argument is ambiguous and two are not.
bool MethodWriter::isAmbiguous(const Overload& method, std::size_t count, const std::vector<Overload>& overloads) {
    const auto alike = [](const CppType& a, const CppType& b) {
        return a.withoutReference().spelling == b.withoutReference().spelling;
    };
    return std::ranges::any_of(overloads, [&](const Overload& other) {
        if (&other == &method || count < other.requiredCount || count > other.parameters.size()) return false;
        // Of a pair that differs only in const, the call finds the one that is not.
        if (!clang_CXXMethod_isConst(method.cursor) && clang_CXXMethod_isConst(other.cursor)) return false;
        return std::equal(method.parameters.begin(), method.parameters.begin() + count, other.parameters.begin(),
                          alike);
    });
}

void MethodWriter::write(const Overload& method, const std::vector<Overload>& overloads) {
    const Cursor cursor = method.cursor;
    const auto result = resultFor(CppType::of(clang_getCursorResultType(cursor), record.arguments));
    // Without a way to treat the result, the method gets neither row nor case.
    if (!result) return;

    // Parameters from the first that reflection cannot pass are left to their defaults.
    std::vector<Argument> arguments;
    for (const CppType& parameter : method.parameters) {
        // The number of arguments accepted so far is also the position of the next parameter.
        const Cursor declaration = clang_Cursor_getArgument(cursor, arguments.size());
        const auto argument = argumentFor(parameter, declaration.name(), arguments.size());
        if (!argument) break;
        arguments.push_back(*argument);
    }
    std::size_t least = arguments.size();
    if (least < method.requiredCount || isAmbiguous(method, least, overloads)) return;
    // A call needs complete parameter types even where a default fills them in.
    for (std::size_t index = least; index < method.parameters.size(); ++index)
        if (!rules.isWhole(method.parameters[index])) return;
    while (least > method.requiredCount && !isAmbiguous(method, least - 1, overloads)) --least;

    const bool isStatic = clang_CXXMethod_isStatic(cursor);
    // The const or non-const pointer decides which method of a pair that differs only in const is
    // called.
    const char* receiver = isStatic                          ? "Self::"
                           : clang_CXXMethod_isConst(cursor) ? "static_cast<const Self*>(self)->"
                                                             : "static_cast<Self*>(self)->";
    // One case for each number of arguments. With (int a, int b = 2, int c = 3) and no rivals,
    // `least` is 1 and three cases are written. The count was lowered only up to the first
    // ambiguous one, so the range has no gaps.
    for (std::size_t count = least; count <= arguments.size(); ++count) {
        std::string list;
        for (std::size_t index = 0; index < count; ++index) list += (index ? ", " : "") + arguments[index].expression;
        cases += fmt::format("    case {}: {}{}{}({}){}; return;\n", caseCount++, result->before, receiver,
                             cursor.name(), list, result->after);
    }
    for (const Argument& argument : arguments) parameterRows += argument.row;
    // The row holds the smallest and largest argument count but no case number. Rows and cases
    // must therefore stay in the same order, with one case for each count in the range.
    methodRows +=
        fmt::format("    {{\"{}\", {}, {}, {}, {:d}, {:d}, {:d}, {:d}}},\n", cursor.name(), result->type, least,
                    arguments.size(), cursor.isPublic(), isStatic, isVirtual(cursor), result->byAddress);
}

std::optional<MethodWriter::Argument> MethodWriter::argumentFor(const CppType& parameter, const std::string& name,
                                                                std::size_t index) {
    const auto pass = [&](const std::string& type, const std::string& expression, bool isPointer = false) {
        return Argument{fmt::format("    {{\"{}\", {}, {:d}}},\n", name, getterOf(type), isPointer), expression};
    };
    const auto address = [&](const std::string& type) { return fmt::format("static_cast<{}*>(in[{}])", type, index); };

    if (parameter.form == Form::Pointer) {
        const CppType& target = parameter.inner();
        // A C string is passed as a std::string, whose characters the call borrows.
        if (target.name == "char" && target.isConst)
            return pass("::std::string", address("::std::string") + "->c_str()");
        if (!TypeRules::isOwnRecord(target)) return {};
        return pass(target.spelling, address(target.spellingWithConst()), true);
    }
    const bool byReference = parameter.form == Form::Reference;
    const CppType& type = parameter.withoutReference();
    // A record of the program is passed by its address, so the method works on the object itself,
    // const or not.
    if (byReference && TypeRules::isOwnRecord(type))
        return pass(type.spelling, "*" + address(type.spellingWithConst()));
    // Other types are not passed by non-const reference.
    if (byReference && !type.isConst) return {};
    if (isStringView(type)) return pass("::std::string", "::std::string_view(*" + address("::std::string") + ")");
    if (type.spelling.empty() || !rules.isData(type)) return {};
    // Passing by value copies from the slot. A float at index 1 becomes "*static_cast<float
    // const*>(in[1])".
    if (!byReference && !(rules.isWhole(type) && rules.isCopyable(type))) return {};
    return pass(type.spelling, "*" + address(type.spelling + " const"));
}

std::optional<MethodWriter::Result> MethodWriter::resultFor(const CppType& type) {
    if (type.form == Form::Other) return {};
    if (type.form == Form::Reference || type.form == Form::Pointer) {
        const CppType& target = type.inner();
        const bool isReference = type.form == Form::Reference;
        const bool isKnown =
            TypeRules::isOwnRecord(target) || (isReference && !target.spelling.empty() && rules.isData(target));
        // The builtin finds the address even where a class overloads the & operator. A pointer
        // result is an address already.
        const std::string takeAddress = isReference ? "__builtin_addressof(" : "(";
        // The method can still be called for its effect; its result is dropped and the row's type
        // stays "nullptr".
        if (!isKnown) return Result{.before = "(void)" + takeAddress, .after = ")"};
        return Result{getterOf(target.spelling), "*static_cast<const void**>(out) = " + takeAddress, ")", true};
    }
    if (!rules.isWhole(type)) return {};
    // Text returned as a view is stored as a std::string, so `out` holds its own copy.
    const std::string held = isStringView(type) ? "::std::string" : rules.isData(type) ? type.spelling : "";
    if (held.empty()) return Result{.before = "(void)"};
    // Placement new constructs the result, so `out` must be raw storage, large enough and aligned
    // for the type. For int the call stands inside "::new (out) (int)(" and ")".
    return Result{getterOf(held), "::new (out) (" + held + ")(", ")"};
}
