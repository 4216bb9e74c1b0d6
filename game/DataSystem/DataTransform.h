#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Where an object stands, as the state files have it.
struct DataTransform {
    Vec3 pos;
    Quat rot;
    Vec3 scale = Vec3::one;

    /// Of an NPC it takes the body, which walks away from its root.
    void Save(Ref<Transform> tr);
    void Load(Ref<Transform> tr) const;
};

}  // namespace Quillmark
