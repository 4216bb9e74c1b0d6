#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

/// The value of a number, or of a formula with + - * / %, brackets, `$parameters`, `inf` and the functions `sin` and
/// `cos` (of degrees), `floor` and `noise`. Nothing when the text is neither, or its value is not a number.
std::optional<double> evaluateArithmetic(std::string_view text,
                                         const std::function<double(std::string_view)>& parameter);

}  // namespace engine
