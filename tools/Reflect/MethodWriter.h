#pragma once

#include <optional>

#include "tools/Reflect/TypeRules.h"

/// Writes the operations of one class: their rows, and the cases of the one function that calls them all.
class MethodWriter {
public:
    MethodWriter(const CppType& record, TypeRules& rules);

    std::string methodRows;
    std::string parameterRows;
    std::string cases;
    std::string virtualNames;  ///< Each between two blanks.

private:
    struct Argument {
        std::string row;
        std::string expression;
    };
    struct Result {
        std::string type = "nullptr";
        std::string before;  ///< What stands round the call.
        std::string after;
        bool byAddress = false;
    };
    struct Overload {
        Cursor cursor;
        std::vector<CppType> parameters;
        std::size_t requiredCount = 0;
    };

    Overload read(Cursor method) const;
    void write(const Overload& method, const std::vector<Overload>& overloads);
    std::optional<Argument> argumentFor(const CppType& parameter, const std::string& name, std::size_t index);
    std::optional<Result> resultFor(const CppType& type);
    static bool isAmbiguous(const Overload& method, std::size_t count, const std::vector<Overload>& overloads);

    const CppType& record;
    TypeRules& rules;
    int caseCount = 0;
};
