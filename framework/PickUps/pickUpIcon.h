#pragma once

#include "framework/Framework.h"

namespace engine {
class RawPicture;
class Widget;
class WidgetGroup;
}  // namespace engine

namespace Velmora {

/// The on-screen icon of one pickup, in the registry and in each player's list.
struct pickUpIconInfo {
    int ID = 0;
    Ref<SceneObject> target;  ///< The pickup.
    Ref<Transform> targetTransform;
    Ref<SceneObject> iconObject;
    Ref<engine::RawPicture> pickupIconImage;  ///< Shows the pickup's texture.
    Ref<engine::Widget> iconRectTransform;
    Ref<engine::WidgetGroup> mainCanvasGroup;
    bool iconActive = false;  ///< Shown.
    bool paused = false;  ///< Hidden and not updated.
    bool keptClear = false;  ///< Shown in the last step after keeping clear of the HUD and the player's figure.
};

/// On the template of a pickup icon: its own image, rectangle, fade group and object, filled in by the template.
class pickUpIcon : public engine::Component {
public:
    pickUpIconInfo pickUpElementInfo;
};

}  // namespace Velmora
