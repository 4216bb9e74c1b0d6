#pragma once

#include "engine/Reflection/Value.h"

namespace engine::reflection {

/// The general conversion among numbers, bools, enums and text, for those that copy values between members they
/// know only by name. A float becomes a whole number by rounding halves to even; non-zero is true and true is 1;
/// text is read as a number, or as "True" and "False", and numbers and bools are written as `toText` does.
/// Anything else converts as `View::assign` would. Throws an `Error` when it cannot.
Value convert(View source, const Type& to);

}  // namespace engine::reflection
