#pragma once

#include <clang-c/Index.h>

#include <string>
#include <vector>

/// Takes over a string of libclang.
std::string take(CXString text);

/// A declaration in the parsed headers.
class Cursor {
public:
    Cursor(CXCursor cursor = clang_getNullCursor()) : cursor(cursor) {}
    operator CXCursor() const { return cursor; }

    bool isNull() const { return clang_Cursor_isNull(cursor); }
    CXCursorKind kind() const { return cursor.kind; }
    bool isRecord() const { return kind() == CXCursor_ClassDecl || kind() == CXCursor_StructDecl; }
    bool isPublic() const { return clang_getCXXAccessSpecifier(cursor) == CX_CXXPublic; }
    bool isFromLibrary() const { return clang_Location_isInSystemHeader(clang_getCursorLocation(cursor)); }
    CXType type() const { return clang_getCursorType(cursor); }
    std::string name() const { return take(clang_getCursorSpelling(cursor)); }
    /// Empty when code outside cannot name it: it is local, unnamed, or inside something unnamed or a template.
    std::string qualifiedName() const;
    /// Relative to the root of the project, for a file of the project.
    std::string file() const;
    std::vector<Cursor> children() const;

private:
    CXCursor cursor;
};

std::string pathOf(CXFile file);
