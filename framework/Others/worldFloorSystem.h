#pragma once

#include "framework/Framework.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace Velmora {

/// The floor under a scene's world: a body that has fallen below `minimumHeight`, such as a character or a vehicle
/// that left the ground where it ends, is put back at rest where it stood when the scene began, or, for one made
/// later, where it was first seen. Kinematic bodies, which include characters seated in a vehicle, ride with what
/// moves them and are left alone.
class worldFloorSystem : public engine::Component {
public:
    float minimumHeight = -50;  ///< World height, in metres.
    float checkRate = 0.25f;  ///< Seconds between two looks.
    bool showDebugPrint = false;  ///< Notes each body put back, at the log's debug level.

protected:
    void onStart() override;
    void onUpdate() override;

private:
    struct startPose {
        Ref<engine::Rigidbody> body;
        Vec3 position;
        Quat rotation;
    };
    List<startPose> startPoses;
    float lastCheckTime = 0;

    void checkBodies();
};

}  // namespace Velmora
