#pragma once

#include "game/Game.h"

namespace Brackwater {

struct CustomExtensions {
    /// 350 gives -10. Negative angles only lose their whole turns.
    static float WrapAngle(float angle);
    /// Stands the transform upright, keeping its heading.
    static void AnulateRotationExceptY(Transform& transform);
};

}  // namespace Brackwater
