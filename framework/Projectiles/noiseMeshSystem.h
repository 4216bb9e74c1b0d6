#pragma once

#include <string>

#include "engine/Scene/Routine.h"
#include "framework/Framework.h"

namespace Velmora {

/// The scene's noise rings: a mesh that grows where a noise was made until it reaches the noise's radius, then goes.
/// It keeps no list of its rings; each grows on its own, and fades as it grows, as a sound dies away.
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
    /// What a ring's picture lies on: each child of a ring is drawn on the first of these found within
    /// `groundReach` below where the ring was placed, rather than in the air over it. None: it stays where placed.
    LayerMask groundLayer = LayerMask::none;
    float groundReach = 2;  ///< Metres.
    float groundLift = 0.03f;  ///< Metres above the ground, so that the ground does not hide it.

    void onStart() override;

    /// Grows a ring from the position to the uniform scale, at the speed in scale units a second.
    void addNoiseMesh(float scaleMultiplier, Vec3 noisePosition, float noiseExpandSpeed);

private:
    Routine expandNoiseMesh(Ref<Transform> ring, float scaleMultiplier, float noiseExpandSpeed);
    /// Lays the ring's picture on the ground and fades it as far as it has grown.
    void showRing(Transform& ring, float grown) const;
};

}  // namespace Velmora
