#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Draws the arc that a lobbed shot or a thrown object will fly, from a start point along the aim.
class launchTrayectory : public engine::Component {
public:
    Ref<SceneObject> character;  ///< Whose aim it follows.
    Ref<Transform> mainCameraTransform;
    Ref<Transform> shootPosition;  ///< Where the arc starts.

    // Built with the launch trajectory preview.
    /// Shows the arc and follows the aim, or hides it with its target mark.
    void changeParableState(bool state);
};

}  // namespace Velmora
