/*
 * Turns a libclang type into a CppType, recursively. CppType::of resolves aliases and lets
 * classify choose the form; pointers, references, arrays and template arguments go through `of`
 * again for the types inside them. The bindings travel along so that a template parameter met at
 * some depth is replaced by the instance's argument. An empty spelling means that the type cannot
 * be written, and it spreads outwards to pointers, references and instances built on it.
 */
#include "tools/Reflect/CppType.h"

#include <algorithm>

namespace {

using Form = CppType::Form;
using Bindings = std::vector<CppType>;

// Leaves const out, since CppType keeps it apart in isConst.
std::string libclangSpelling(CXType type) {
    return take(clang_getTypeSpelling(clang_getUnqualifiedType(type)));
}

CppType simple(Form form, CXType type) {
    const std::string spelling = libclangSpelling(type);
    return {.form = form, .name = spelling, .spelling = spelling};
}

CppType around(Form form, CppType inner, const char* suffix) {
    // Const is written after the type, so a pointer to const char becomes "char const*". Arrays
    // come without a suffix and stay unspelled, but their element type is kept.
    const bool canSpell = suffix && !inner.spelling.empty();
    return {.form = form, .spelling = canSpell ? inner.spellingWithConst() + suffix : "", .arguments = {inner}};
}

std::string spellInstance(const CppType& instance, CXType type) {
    // The size is a value, not a type, so it has no spelling among the arguments. It is cut from
    // libclang's text instead: from "std::array<int, 4>" the part ", 4>" is taken.
    if (instance.name == "std::array" && type.kind == CXType_Record && !instance.inner().spelling.empty()) {
        const std::string whole = libclangSpelling(type);
        return "::std::array<" + instance.inner().spellingWithConst() + whole.substr(whole.rfind(','));
    }
    std::string list;
    for (const CppType& argument : instance.arguments) {
        // One argument that cannot be written makes the whole instance unwritable.
        if (argument.spelling.empty()) return {};
        list += (list.empty() ? "" : ", ") + argument.spellingWithConst();
    }
    return "::" + instance.name + "<" + list + ">";
}

/// The template, unless the instance is a specialisation with members of its own.
Cursor membersOfInstance(Cursor declaration) {
    // A type that still depends on parameters is declared by the template itself.
    if (declaration.kind() == CXCursor_ClassTemplate) return clang_getCursorDefinition(declaration);
    const auto isMember = [](Cursor child) { return clang_isDeclaration(child.kind()); };
    if (std::ranges::any_of(declaration.children(), isMember)) return declaration;
    const Cursor pattern = clang_getSpecializedCursorTemplate(declaration);
    // A pattern of another kind, such as a partial specialisation, yields a null cursor.
    return pattern.kind() == CXCursor_ClassTemplate ? clang_getCursorDefinition(pattern) : clang_getNullCursor();
}

CppType declared(Form form, CXType type, const Bindings& bindings) {
    CppType result{.form = form, .declaration = clang_getTypeDeclaration(type)};
    result.name = result.declaration.qualifiedName();
    const int argumentCount = clang_Type_getNumTemplateArguments(type);
    // libclang answers -1 for a type that is not a template instance.
    result.isInstance = argumentCount >= 0;
    for (int index = 0; index < argumentCount; ++index)
        result.arguments.push_back(CppType::of(clang_Type_getTemplateArgumentAsType(type, index), bindings));
    result.definition = result.isInstance ? membersOfInstance(result.declaration)
                                          : Cursor(clang_getCursorDefinition(result.declaration));
    // Unions and types that cannot be named keep their declaration and definition but get no
    // spelling.
    if (result.name.empty() || result.declaration.kind() == CXCursor_UnionDecl) return result;

    if (result.name == "std::basic_string" && result.inner().name == "char")
        result.spelling = "::std::string";
    else if (result.isInstance)
        result.spelling = spellInstance(result, type);
    else  // The keyword finds the type even where a field has the same name.
        result.spelling = (form == Form::Enum ? "enum ::" : "struct ::") + result.name;
    return result;
}

CppType dependent(CXType type, const Bindings& bindings) {
    const std::string prefix = "type-parameter-0-";
    const std::string spelling = libclangSpelling(type);
    // A canonical parameter is spelled by depth and position. With the bindings int and float,
    // "type-parameter-0-1" gives float; a position beyond the bindings gives Form::Other.
    if (spelling.starts_with(prefix) && spelling.find_first_not_of("0123456789", prefix.size()) == std::string::npos) {
        const std::size_t index = std::stoul(spelling.substr(prefix.size()));
        return index < bindings.size() ? bindings[index] : CppType();
    }
    // An instance written with parameters, such as a vector of T, is resolved argument by argument
    // through the same bindings.
    const bool isInstance = clang_getTypeDeclaration(type).kind == CXCursor_ClassTemplate;
    return isInstance && clang_Type_getNumTemplateArguments(type) > 0 ? declared(Form::Record, type, bindings)
                                                                      : CppType();
}

CppType classify(CXType type, const Bindings& bindings) {
    switch (type.kind) {
        case CXType_Void: return simple(Form::Void, type);
        case CXType_Bool:
        case CXType_Char_S:
        case CXType_Char_U:
        case CXType_SChar:
        case CXType_UChar:
        case CXType_Short:
        case CXType_UShort:
        case CXType_Int:
        case CXType_UInt:
        case CXType_Long:
        case CXType_ULong:
        case CXType_LongLong:
        case CXType_ULongLong:
        case CXType_Float:
        case CXType_Double: return simple(Form::Number, type);
        case CXType_Enum: return declared(Form::Enum, type, bindings);
        case CXType_Record: return declared(Form::Record, type, bindings);
        case CXType_Pointer: return around(Form::Pointer, CppType::of(clang_getPointeeType(type), bindings), "*");
        case CXType_LValueReference:
            return around(Form::Reference, CppType::of(clang_getPointeeType(type), bindings), "&");
        case CXType_ConstantArray:
            return around(Form::Array, CppType::of(clang_getArrayElementType(type), bindings), nullptr);
        case CXType_Unexposed: return dependent(type, bindings);
        // Whatever is not listed, such as an rvalue reference or a function type, becomes
        // Form::Other.
        default: return {};
    }
}

}  // namespace

CppType CppType::of(CXType type, const Bindings& bindings) {
    // Must come first: classify looks at the kind, which for an alias would not be that of the
    // type behind it.
    type = clang_getCanonicalType(type);
    if (type.kind == CXType_Invalid || clang_isVolatileQualifiedType(type)) return {};
    CppType result = classify(type, bindings);
    // Adds to the const that a binding may have brought: where T stands for const int, a plain T
    // stays const.
    result.isConst |= clang_isConstQualifiedType(type) != 0;
    return result;
}

std::string CppType::readableName() const {
    if (!isInstance) return name;
    if (spelling == "::std::string") return "string";
    std::string list;
    // Every argument is listed, defaulted ones too, so a vector of int reads "std::vector<int,
    // std::allocator<int>>".
    for (const CppType& argument : arguments) list += (list.empty() ? "" : ", ") + argument.readableName();
    return name + "<" + list + ">";
}
