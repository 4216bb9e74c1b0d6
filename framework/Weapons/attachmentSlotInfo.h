#pragma once

#include "framework/Framework.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Velmora {

/// One button of an attachment place's panel in the attachment editor.
struct attachmentSlot {
    Ref<engine::Button> slotButton;
    Ref<engine::Label> attachmentNameText;
    Ref<SceneObject> attachmentSelectedIcon;  ///< Shown while its attachment is the chosen one.
    Ref<Transform> attachmentHoverInfoPanelPosition;  ///< Where the hover panel goes over this button.
};

/// Holds the slot record of a slot template, so that a copy of the template brings its elements along.
class attachmentSlotInfo : public engine::Component {
public:
    attachmentSlot slotInfo;
};

}  // namespace Velmora
