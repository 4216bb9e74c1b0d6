#pragma once

#include "framework/Weapons/attachmentSlotInfo.h"

namespace engine {
class Widget;
}  // namespace engine

namespace Velmora {

/// The panel of one attachment place in the attachment editor.
struct attachmentIcon {
    Ref<engine::Widget> iconRectTransform;  ///< The panel.
    Ref<engine::Label> attachmentNumberText;
    Ref<engine::Label> attachmentNameText;
    Ref<SceneObject> attachmentContent;  ///< The grid of slot buttons.
    attachmentSlot notAttachmentButton;  ///< Stands for no attachment.
    Ref<engine::Widget> attachmentPointTransform;  ///< End of the line to the place.
    Ref<engine::Widget> attachmentLineTransform;
};

/// Holds the panel record of a panel template, so that a copy of the template brings its elements along.
class attachmentIconInfo : public engine::Component {
public:
    attachmentIcon attachmentIconElement;
};

}  // namespace Velmora
