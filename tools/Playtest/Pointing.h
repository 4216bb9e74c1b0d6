#pragma once

#include "engine/Scene/Vocabulary.h"

namespace playtest {

/// The pixel at `part` of a widget's rectangle, or at which the main camera shows any other object.
/// Throws when a player could not press there: it is hidden, off the screen or covered.
Vec2 pixelOn(SceneObject& object, Vec2 part = {0.5f, 0.5f});

}  // namespace playtest
