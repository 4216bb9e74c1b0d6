#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The gravity of a character as its controller sees it; the gravity system writes the controller's up normal.
class gravityObjectManager : public engine::Component {
public:
    /// Told on every landing (true) and take-off (false).
    virtual void onGroundOrOnAir(bool onGround);
    /// A new gravity surface is being searched.
    virtual bool isSearchingSurface();
    /// The gravity power is active.
    virtual bool isPlayerSearchingGravitySurface();
    virtual Vec3 getCurrentNormal();
    virtual Ref<Transform> getGravityCenter();
};

}  // namespace Velmora
