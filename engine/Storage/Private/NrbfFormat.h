#pragma once

#include <bit>

#include "engine/Reflection/Type.h"

// The codes of the format, and how reflected types map to them.
namespace engine::Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

enum class RecordCode : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// What a member or the item of an array is declared as.
enum class MemberCode : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class Primitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

inline constexpr std::string_view listClassPrefix = "System.Collections.Generic.List`1";
inline constexpr std::string_view listItemsMember = "_items";
inline constexpr std::string_view listSizeMember = "_size";
inline constexpr std::string_view listVersionMember = "_version";
inline constexpr std::string_view enumValueMember = "value__";
/// A date's zone lies above its ticks.
inline constexpr int dateZoneShift = 62;

/// `None` unless values of the type are written as a primitive.
Primitive primitiveOf(const reflection::Type& type);
/// In bytes. Throws for a code that is not listed above.
std::size_t sizeOf(Primitive primitive);
/// "Outer+Inner".
std::string classNameOf(const reflection::Type& type);

/// Every text in the format is UTF-8: no overlong form, surrogate, cut sequence or code point above U+10FFFF.
bool isUtf8(std::string_view text);
/// The text with each broken sequence replaced by U+FFFD.
std::string toUtf8(std::string_view text);

}  // namespace engine::Nrbf
