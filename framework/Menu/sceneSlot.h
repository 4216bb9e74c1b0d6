#pragma once

#include "framework/Framework.h"

namespace engine {
class Button;
class Label;
class RawPicture;
}  // namespace engine

namespace Velmora {

/// The pieces of one entry of the home scene's list of scenes.
struct sceneSlotInfo {
    Ref<engine::Label> sceneNameText;
    Ref<engine::Label> sceneDescriptionText;
    Ref<engine::RawPicture> sceneImage;
    Ref<engine::Button> sceneButton;  ///< Its click hands the button to `sceneLoadSystem::loadScene`.
};

/// Place it on the template of an entry of `sceneLoadSystem`'s list, pointed at the entry's texts, picture and button.
class sceneSlot : public engine::Component {
public:
    Velmora::sceneSlotInfo sceneSlotInfo;
};

}  // namespace Velmora
