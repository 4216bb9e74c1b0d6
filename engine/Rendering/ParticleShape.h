#pragma once

#include "engine/Rendering/Texture.h"

namespace engine {

/// The built-in pictures of particles, all white.
enum class ParticleShape { SoftDisc, Disc, Ring, Star, Smoke, Square, Flash, Flame };

/// The one texture that holds them all.
Shared<Texture> particleAtlas();
/// Where a shape lies in it.
Rect atlasRect(ParticleShape shape);

}  // namespace engine
