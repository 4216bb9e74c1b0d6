#pragma once

#include "tools/Reflect/TypeRules.h"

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
