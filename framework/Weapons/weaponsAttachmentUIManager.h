#pragma once

#include "framework/Framework.h"

namespace engine {
class Camera;
class Label;
}  // namespace engine

namespace Velmora {

/// The attachment editor's templates and shared elements of one character; a weapon copies them when it is assigned.
class weaponsAttachmentUIManager : public engine::Component {
public:
    Ref<SceneObject> attachmentInfoGameObject;  ///< Template of a place's panel.
    Ref<SceneObject> attachmentSlotGameObject;  ///< Template of an attachment's button.
    Ref<SceneObject> weaponAttachmentsMenu;  ///< Template of a weapon's menu.
    Ref<SceneObject> attachmentHoverInfoPanelGameObject;
    Ref<engine::Label> attachmentHoverInfoText;
    Ref<engine::Camera> weaponsCamera;  ///< Draws the first-person weapons.
};

}  // namespace Velmora
