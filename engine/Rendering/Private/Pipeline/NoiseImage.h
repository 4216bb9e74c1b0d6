#pragma once

#include "engine/Assets/Image.h"

namespace engine {

/// Billowing noise that tiles, for clouds and water. Green is red a little way off; blue is unrelated to both.
Shared<Image> makeNoiseImage();

}  // namespace engine
