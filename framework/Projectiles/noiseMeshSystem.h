#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The scene's noise meshes: a ring that grows where a loud sound was made, for the player to see.
class noiseMeshSystem : public engine::Component {
public:
    // Built with the noise of shots and steps.
    /// Grows a noise mesh at the position to the scale, at the speed.
    void addNoiseMesh(float scale, Vec3 position, float expandSpeed);
};

}  // namespace Velmora
