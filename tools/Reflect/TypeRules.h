#pragma once

#include <map>
#include <optional>
#include <set>

#include "tools/Reflect/CppType.h"

/// Decides what one file of tables can do with a type and still compile, and gathers the headers that this takes.
/// Type traits cannot tell: they call a vector of `unique_ptr`s copyable, and fail on forward-declared types.
class TypeRules {
public:
    /// Reflection can read and write a value of this type.
    bool isData(const CppType& type);
    /// Making and destroying one needs no definition that only some source file has.
    bool isWhole(const CppType& type);
    bool isCopyable(const CppType& type);

    /// A class or struct of the project, as opposed to a container, a reference or a class of a library.
    static bool isOwnRecord(const CppType& type);
    static bool isEvent(const CppType& type) { return type.name == "engine::Event"; }
    /// The `engine::CallbackList` that a class of the project derives from, if any: such a class is authored as one.
    static std::optional<CppType> callbackListBase(const CppType& type);

    std::set<std::string> headers;
    /// The instances of the project's own templates that were accepted as data. They need tables too.
    std::map<std::string, CppType> instances;

private:
    using Rule = bool (TypeRules::*)(const CppType&);
    using Verdicts = std::map<std::string, bool>;

    bool isElement(const CppType& type);
    bool isCallbackArgument(const CppType& type);
    bool includeDefinition(const CppType& type);
    bool holdsForArguments(const CppType& type, Rule rule);
    bool holdsForMembers(const CppType& record, Rule rule, Verdicts& verdicts);

    Verdicts wholeRecords;
    Verdicts copyableRecords;
};
