#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace art {

using VariableLookUp = std::function<float(std::string_view name)>;

/// Works out an expression such as `2*$width + sin(30)`. `a~b` is a random draw that depends only on `seed`.
/// Throws std::invalid_argument if the text is malformed or the result is not finite.
float evaluate(std::string_view text, const VariableLookUp& lookUp, uint64_t seed);

/// The letters, digits and underscores that `text` starts with; empty if it starts with a digit.
std::string_view leadingName(std::string_view text);

}  // namespace art
