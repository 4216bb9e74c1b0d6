#pragma once

#include "tools/Reflect/TypeRules.h"

/// Comes before the headers, as it does in the source file of a component, so that their inline code may lean on it.
inline constexpr const char* commonInclude = "#include \"engine/Scene/Scene.h\"\n";

/// Writes one source file of tables, in the form that "engine/Reflection/Table.h" declares.
class TableWriter {
public:
    /// Adds a class or enum with everything nested in it.
    void add(Cursor declaration);
    std::string finish();

private:
    struct FieldRows {
        std::string text;
        bool coverAll = true;
    };

    void writeEnum(const CppType& type);
    void writeRecord(const CppType& record, bool withMethods);
    std::string baseRows(const CppType& record, bool& coverAll);
    FieldRows fieldRows(const CppType& record);
    std::string writeArray(const char* rowType, const char* name, const std::string& rows);

    TypeRules rules;
    std::set<std::string> written;
    std::string body;
    int tableCount = 0;
};
