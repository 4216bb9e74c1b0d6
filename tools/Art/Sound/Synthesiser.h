#pragma once

#include "tools/Art/Sound/Signal.h"
#include "tools/Art/Source/Value.h"

namespace art {

/// The finished sound that an entry of `sounds` describes. `source` is the whole file, for its parts.
Signal synthesise(const Value& sound, const Value& source);

}  // namespace art
