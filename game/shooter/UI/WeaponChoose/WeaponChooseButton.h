#pragma once

#include "game/Game.h"

namespace Brackwater::UI {

/// One slot of a weapon chooser. It is selected while the pointer is over it.
class WeaponChooseButton : public engine::Component {
public:
    int buttonID = -1;  ///< The weapon slot that it shows; -1 while it is empty.
    Shared<engine::Texture> spriteButton;
    Shared<engine::Texture> spriteButtonSelected;
    Ref<engine::Picture> imageWeapon;
    Ref<engine::Label> textInfo;
    Event<int> onSelected;
    Event<int> onDeselected;

    void SetWeaponIcon(Shared<engine::Texture> icon);
    void SetInfo(std::string text);

protected:
    void onCreate() override;
    void onPointerEnter(engine::PointerEvent&) override;
    void onPointerExit(engine::PointerEvent&) override;

    Ref<engine::Picture> buttonImage;
};

}  // namespace Brackwater::UI
