#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Follows a target in coarse steps: `pos` jumps to it, in whole metres, once it has gone `freeArea` away.
class AutoSavePlayerPosition : public engine::Component {
public:
    float timeUpdate = 0.25f;  ///< Real seconds between looks.
    float sizeSurface = 8;
    float freeArea = 6;  ///< Kept below `sizeSurface`.
    Ref<Transform> targetTransform;
    Vec3 pos;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override { following.stop(); }

private:
    Routine follow();
    void snapToTarget();

    Ref<PlayerSystem> playerSystem;
    RoutineHandle following;
};

}  // namespace Quillmark
