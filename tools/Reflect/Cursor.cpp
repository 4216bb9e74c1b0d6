/*
 * Copies what libclang hands out into standard strings and vectors, and works out names and files
 * of declarations. A qualified name is built from the inside out, and one scope that cannot be
 * named empties all of it.
 */
#include "tools/Reflect/Cursor.h"

#include <algorithm>

namespace {

bool isIdentifier(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::string take(CXString text) {
    // The characters belong to the CXString, so they are copied before it is disposed of. A null
    // pointer becomes an empty string.
    const char* characters = clang_getCString(text);
    std::string copy = characters ? characters : "";
    clang_disposeString(text);
    return copy;
}

std::string pathOf(CXFile file) {
    const std::string path = take(clang_getFileName(file));
    return path.starts_with("./") ? path.substr(2) : path;
}

std::string Cursor::qualifiedName() const {
    const std::string own = name();
    if (!isIdentifier(own)) return {};

    Cursor scope = clang_getCursorSemanticParent(cursor);
    // Inline namespaces and linkage blocks are not part of the name: std::__1::vector becomes
    // std::vector.
    while (clang_Cursor_isInlineNamespace(scope) || scope.kind() == CXCursor_LinkageSpec ||
           scope.kind() == CXCursor_UnexposedDecl)
        scope = clang_getCursorSemanticParent(scope);
    if (scope.kind() == CXCursor_TranslationUnit) return own;

    const bool inPlainClass = scope.isRecord() && Cursor(clang_getSpecializedCursorTemplate(scope)).isNull();
    if (!inPlainClass && scope.kind() != CXCursor_Namespace) return {};
    const std::string outer = scope.qualifiedName();
    return outer.empty() ? outer : outer + "::" + own;
}

std::string Cursor::file() const {
    CXFile file = nullptr;
    // For a declaration made by a macro, this is the file that uses the macro.
    clang_getExpansionLocation(clang_getCursorLocation(cursor), &file, nullptr, nullptr, nullptr);
    return pathOf(file);
}

std::vector<Cursor> Cursor::children() const {
    std::vector<Cursor> found;
    const auto collect = [](CXCursor child, CXCursor, CXClientData list) {
        static_cast<std::vector<Cursor>*>(list)->emplace_back(child);
        // Continues without descending, so only direct children are collected.
        return CXChildVisit_Continue;
    };
    clang_visitChildren(cursor, collect, &found);
    return found;
}
