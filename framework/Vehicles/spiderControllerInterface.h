#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The procedural body of a spider that walks, runs and turns by itself toward a goal direction, clinging to the
/// ground. The framework implements none of it: a working spider derives from this.
class spiderControllerInterface : public engine::Component {
public:
    virtual void setGroundcheck(bool) {}
    virtual void walk(Vec3) {}
    virtual void run(Vec3) {}
    virtual void turn(Vec3) {}
    virtual Vec3 getGroundNormal() { return Vec3::zero; }
    virtual Vec3 getCamTargetPosition() { return Vec3::zero; }
    virtual Quat getCamTargetRotation() { return Quat::identity; }
    virtual void setTargetPosition(Vec3) {}
    virtual void setTargetRotation(Quat) {}
    virtual Ref<Transform> getCameraTarget() { return nullptr; }
};

}  // namespace Velmora
