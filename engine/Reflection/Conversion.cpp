/*
 * Converts between scalars by way of text, truth or a double, whichever the target's kind calls
 * for, and writes the result into a fresh value of the target type. Equal types, targets that are
 * enums and anything not scalar skip that path and are left to the constructor of `Value`.
 */
#include "engine/Reflection/Conversion.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/Core/Error.h"
#include "engine/Core/Format.h"
#include "engine/Reflection/Private/Instances.h"

namespace engine::reflection {
namespace {

bool isScalar(const Type& type) {
    return isNumeric(type) || type.kind == Kind::String;
}

[[noreturn]] void refuse(View source, const Type& to) {
    throw Error(fmt::format("\"{}\" of {} does not convert to {}", source.toText(), source.type().name, to.name));
}

std::string textOf(View source) {
    switch (source.kind()) {
        case Kind::Bool: return toText(source.boolean());
        // Narrowed first, so that a float prints with a float's digits: 0.1f widened to a double
        // is really 0.10000000149.
        case Kind::Float: return source.type().size == sizeof(float) ? toText(float(source.number())) : source.toText();
        case Kind::String: return source.string();
        default: return std::to_string(source.integer());
    }
}

// Numbers count by being non-zero, but text has to spell the word in any case: "TRUE" passes, "1"
// is refused.
bool truthOf(View source, const Type& to) {
    if (source.kind() != Kind::String) return source.number() != 0;
    std::string text = source.string();
    for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    if (text == "true") return true;
    if (text == "false") return false;
    refuse(source, to);
}

double numberOf(View source, const Type& to) {
    if (source.kind() != Kind::String) return source.number();
    const std::optional<float> parsed = parseFloat(source.string());
    if (!parsed) refuse(source, to);
    return *parsed;
}

}  // namespace

Value convert(View source, const Type& to) {
    if (!source) throw Error(fmt::format("there is no value to convert to {}", to.name));
    const Type& from = source.type();
    if (&from == &to) return Value(to, source);
    if (!isScalar(from) || !isScalar(to) || to.kind == Kind::Enum) {
        if (!isConvertible(from, to)) refuse(source, to);
        return Value(to, source);
    }

    Value converted(to);
    switch (to.kind) {
        case Kind::String: converted.view().string() = textOf(source); break;
        case Kind::Bool: converted.view().setBoolean(truthOf(source, to)); break;
        case Kind::Float: converted.view().setNumber(numberOf(source, to)); break;
        // Only integers get here, since enums left above. 2.5 becomes 2 and 3.5 becomes 4;
        // infinity and NaN have no whole number and are refused.
        default: {
            // Halves go to the even neighbour, as the rounding mode of the processor has it.
            const double rounded = std::nearbyint(numberOf(source, to));
            if (!std::isfinite(rounded)) refuse(source, to);
            converted.view().setNumber(rounded);
        }
    }
    return converted;
}

}  // namespace engine::reflection
