#pragma once

#include "framework/Framework.h"

namespace engine {
class Button;
class Label;
class RawPicture;
class Slider;
class Widget;
}  // namespace engine

namespace Velmora {

/// The view of one inventory slot in the menu. Every reference is set in the slot template; the inventory fills it.
class inventoryMenuIconElement : public engine::Component {
public:
    Ref<engine::Button> button;
    Ref<engine::Label> iconName;
    Ref<engine::Label> amount;
    Ref<engine::RawPicture> icon;
    Ref<SceneObject> pressedIcon;
    Ref<SceneObject> combineIcon;
    Ref<SceneObject> equipedIcon;
    Ref<SceneObject> activeSlotContent;
    Ref<SceneObject> emptySlotContent;
    Ref<SceneObject> amountPerUnitPanel;
    Ref<engine::Label> amountPerUnitText;
    Ref<SceneObject> infiniteAmountIcon;
    Ref<engine::Widget> inventoryOptionsOnSlotPanelPosition;
    Ref<SceneObject> durabilitySliderGameObject;
    Ref<engine::Slider> durabilitySlider;
    Ref<SceneObject> objectBrokenIconGameObject;
};

}  // namespace Velmora
