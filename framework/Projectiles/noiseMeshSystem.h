#pragma once

#include <string>

#include "engine/Scene/Routine.h"
#include "framework/Framework.h"

namespace Velmora {

/// The scene's noise rings: a mesh that grows where a noise was made until it reaches the noise's radius, then goes.
/// It keeps no list of its rings; each grows on its own.
class noiseMeshSystem : public engine::Component {
public:
    /// One ring as it grows.
    struct footStepState {
        Ref<Transform> noiseTransform;  ///< The ring.
        engine::RoutineHandle noiseTransformExpand;  ///< Its growth.
    };

    bool noiseMeshesEnabled = true;  ///< Rings are shown at all.
    std::string noiseMeshParentName = "Noise Mesh Parent";  ///< The scene object the rings hang under.
    Ref<SceneObject> noiseMeshPrefab;  ///< The ring template.
    Ref<Transform> noiseMeshesParent;  ///< Found or made at start.

    void onStart() override;

    /// Grows a ring from the position to the uniform scale, at the speed in scale units a second.
    void addNoiseMesh(float scaleMultiplier, Vec3 noisePosition, float noiseExpandSpeed);

private:
    Routine expandNoiseMesh(Ref<Transform> ring, float scaleMultiplier, float noiseExpandSpeed);
};

}  // namespace Velmora
