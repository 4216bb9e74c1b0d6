#pragma once

#include "tools/Reflect/Cursor.h"

/// A type with its aliases resolved. libclang does not show the members of template instances, so those are read from
/// the template, and this puts the instance's arguments in the place of its parameters.
struct CppType {
    enum class Form { Other, Void, Number, Enum, Record, Pointer, Reference, Array };

    Form form = Form::Other;
    bool isConst = false;
    std::string name;  ///< Qualified, without template arguments.
    std::string spelling;  ///< How the tables write it, without const. Empty when they cannot.
    bool isInstance = false;  ///< Of a template.
    std::vector<CppType> arguments;  ///< Of the template; or the one type pointed at, referred to or repeated.
    Cursor declaration;
    Cursor definition;  ///< Where its members are declared. Null when it is only forward-declared.

    /// `bindings` are the arguments of the template in which `type` is written.
    static CppType of(CXType type, const std::vector<CppType>& bindings = {});

    /// The type of a field, base or parameter in this record.
    CppType typeOf(Cursor member) const { return of(member.type(), arguments); }
    const CppType& inner() const { return arguments.front(); }
    const CppType& withoutReference() const { return form == Form::Reference ? inner() : *this; }
    std::string spellingWithConst() const { return isConst ? spelling + " const" : spelling; }
    /// For people, and for finding it by name.
    std::string readableName() const;
};
