#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Marks a point that the camera's lock-on may aim at.
class pointToLook : public engine::Component {
public:
    bool pointToLookEnabled = true;
    Ref<Transform> pointToLookTransform;  ///< This object's own when left empty.
    std::string explanation =
        "Put this component in an object with a trigger on it and the layer 'Ignore Raycast', in order to be "
        "detected by the main player camera system as target to look";

    Ref<Transform> getPointToLookTransform();
    void setPointToLookEnabledState(bool state) { pointToLookEnabled = state; }
    bool isPointToLookEnabled() const { return pointToLookEnabled; }
};

}  // namespace Velmora
