#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Marks an object as something a character's camera can lock on to. Put it on an object with a trigger on the layer
/// "Ignore Raycast"; the camera's search finds it by that trigger.
class pointToLook : public engine::Component {
public:
    bool pointToLookEnabled = true;
    Ref<Transform> pointToLookTransform;  ///< The point aimed at; this object's own when left empty.
    std::string explanation =
        "Put this component in an object with a trigger on it and the layer 'Ignore Raycast', in order to be detected "
        "by the main player camera system as target to look";

    Ref<Transform> getPointToLookTransform() {
        if (!pointToLookTransform) pointToLookTransform = Ref(transform());
        return pointToLookTransform;
    }
    void setPointToLookEnabledState(bool state) { pointToLookEnabled = state; }
    bool isPointToLookEnabled() const { return pointToLookEnabled; }
};

}  // namespace Velmora
