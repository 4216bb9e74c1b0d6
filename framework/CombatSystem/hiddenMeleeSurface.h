#pragma once

#include "framework/Framework.h"

namespace Velmora {

class meleeAttackSurfaceInfo;

/// Marks a surface that a strike at the ground cannot reach by casting down, such as one inside or under another
/// collider: the character's surface search looks for these markers around it instead.
class hiddenMeleeSurface : public engine::Component {
public:
    bool hiddenSurfaceEnabled = true;
    Ref<meleeAttackSurfaceInfo> mainMeleeAttackSurfaceInfo;  ///< Kept for setting up the scene.

    bool isSurfaceEnabled() const { return hiddenSurfaceEnabled; }
    void setHiddenSurfaceEnabledState(bool state) { hiddenSurfaceEnabled = state; }
};

}  // namespace Velmora
