#include "engine/Storage/Private/NrbfFormat.h"

#include <fmt/core.h>

#include "engine/Reflection/TypeOf.h"
#include "engine/Storage/DateTime.h"

namespace engine::Nrbf {

using reflection::Kind;
using reflection::Type;

Primitive primitiveOf(const Type& type) {
    using enum Primitive;
    if (&type == &reflection::typeOf<engine::DateTime>()) return DateTime;
    if (type.kind == Kind::Bool) return Boolean;
    if (type.kind == Kind::Float) return type.size == sizeof(float) ? Single : Double;
    if (type.kind != Kind::Integer) return None;
    if (type.size == 1) return type.isSigned ? SByte : Byte;
    if (type.size == 2) return type.isSigned ? Int16 : UInt16;
    if (type.size == 4) return type.isSigned ? Int32 : UInt32;
    return type.isSigned ? Int64 : UInt64;
}

std::size_t sizeOf(Primitive primitive) {
    switch (primitive) {
        using enum Primitive;
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        default: throw Error(fmt::format("it holds the unknown primitive type {}", static_cast<int>(primitive)));
    }
}

std::string classNameOf(const Type& type) {
    const std::string own(type.shortName());
    if (own.size() == type.name.size()) return own;
    const std::string scope = type.name.substr(0, type.name.size() - own.size() - 2);
    const Type* outer = Type::find(scope);
    return outer && outer->name == scope ? classNameOf(*outer) + "+" + own : own;
}

}  // namespace engine::Nrbf
