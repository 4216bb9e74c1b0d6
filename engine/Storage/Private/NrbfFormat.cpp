/*
 * Holds what the format demands of types and texts: which primitive a type maps to and how wide it
 * is, how a class is named, and whether a text is UTF-8. Both text functions step through their
 * input with `firstCharacter`, so they agree on what is broken.
 */
#include "engine/Storage/Private/NrbfFormat.h"

#include <fmt/core.h>

#include "engine/Reflection/TypeOf.h"
#include "engine/Storage/DateTime.h"

namespace engine::Nrbf {

using reflection::Kind;
using reflection::Type;

Primitive primitiveOf(const Type& type) {
    using enum Primitive;
    // Dates are recognised by the identity of their type, ahead of the tests by kind. The name is
    // qualified because the enumerator `DateTime` hides the class here.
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
        // None ends here too, so a caller must rule it out first.
        default: throw Error(fmt::format("it holds the unknown primitive type {}", static_cast<int>(primitive)));
    }
}

std::string classNameOf(const Type& type) {
    const std::string own(type.shortName());
    if (own.size() == type.name.size()) return own;
    // The 2 stands for the "::" before the short name. For "game::Door::State" the scope is
    // "game::Door": if that is a known type the result is "Door+State", and if it is only a
    // namespace, "State".
    const std::string scope = type.name.substr(0, type.name.size() - own.size() - 2);
    const Type* outer = Type::find(scope);
    return outer && outer->name == scope ? classNameOf(*outer) + "+" + own : own;
}

namespace {

constexpr std::string_view replacementCharacter = "\uFFFD";

/// The length of the character at the front of a text that is not empty, and whether it is whole. A broken one is as
/// long as its bytes that could still have begun a character, and at least one.
std::pair<std::size_t, bool> firstCharacter(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x80) return {1, true};

    // The bounds of the second byte rule out overlong forms, surrogates and what lies above U+10FFFF.
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return {1, false};
    }
    for (std::size_t index = 1; index < length; ++index) {
        // The text ends within the character; the bytes so far count as one broken piece.
        if (index == text.size()) return {index, false};
        const auto next = static_cast<std::uint8_t>(text[index]);
        if (next < low || next > high) return {index, false};
        // Only the second byte has special bounds.
        low = 0x80;
        high = 0xbf;
    }
    return {length, true};
}

}  // namespace

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto [length, isWhole] = firstCharacter(text);
        if (!isWhole) return false;
        text.remove_prefix(length);
    }
    return true;
}

// The bytes E2 82 before a "b" become one replacement character, and the "b" stays. The result
// passes `isUtf8`, so `putString` calls itself no more than once.
std::string toUtf8(std::string_view text) {
    std::string whole;
    while (!text.empty()) {
        const auto [length, isWhole] = firstCharacter(text);
        whole += isWhole ? text.substr(0, length) : replacementCharacter;
        text.remove_prefix(length);
    }
    return whole;
}

}  // namespace engine::Nrbf
