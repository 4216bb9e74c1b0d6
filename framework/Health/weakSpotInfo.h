#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace Velmora {

/// One weak-spot marker of the scanner.
struct healthElementInfo {
    bool used = false;
    Ref<SceneObject> healthElementGameObject;
    Ref<engine::Label> healthSpot;
    Ref<Transform> target;
    Ref<engine::Widget> healthElementRectTransform;
};

/// Carries a scanner's weak-spot marker on its template; the scanner fills and places it.
class weakSpotInfo : public engine::Component {
public:
    healthElementInfo elementInfo;
};

}  // namespace Velmora
