#pragma once

#include "engine/Content/Authored.h"
#include "engine/Reflection/View.h"

namespace engine {

/// Reads a vector, rotation, colour, curve, gradient or layer mask from its short form. False, with nothing changed,
/// when `target` is none of these or `value` spells out its fields.
bool readShortForm(reflection::View target, const Authored& value);

/// By its name or its number.
int readLayer(const Authored& value);

}  // namespace engine
