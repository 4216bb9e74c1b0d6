#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where an alignment lies in a box: (0, 0) is the lower left, (1, 1) the upper right.
constexpr Vec2 alignmentPoint(Align align) {
    const int index = static_cast<int>(align);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

}  // namespace engine
