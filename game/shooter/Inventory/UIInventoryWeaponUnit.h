#pragma once

#include "game/ConstructObjects/SettingColors.h"

namespace Brackwater {

/// One slot of the weapon bar.
class UIInventoryWeaponUnit : public engine::Component {
public:
    Shared<SettingColors> settingColors;
    Ref<engine::Picture> image;  ///< The weapon's icon.
    Ref<engine::Picture> background;  ///< Coloured to show the highlight.
    Ref<engine::Label> text;  ///< The weapon's name.
    Ref<engine::Button> button;
    Ref<SceneObject> bulletCountParent;  ///< Hidden for a weapon without ammunition.
    Ref<engine::Label> bulletCountText;

    /// The argument is the slot that was tapped.
    static inline Event<Ref<UIInventoryWeaponUnit>> OnActiveInventoryWeaponUnitEvent;

    void SetSprite(Shared<engine::Texture> sprite);
    void SetText(const std::string& name);
    void SetBulletCountText(bool isVisible, const std::string& count);

    /// Whether the slot is on show, highlighted or not.
    bool IsActiveUnit() const { return isActiveAndEnabled(); }
    /// Sets the highlight.
    void SetIsActiveUnit(bool highlighted);

protected:
    void onCreate() override;

private:
    void OnClickButton();

    bool isActiveUnit = false;

    static inline Ref<UIInventoryWeaponUnit> uIInventoryWeaponUnit;  ///< Whose highlight was set last.
};

}  // namespace Brackwater
