#pragma once

#include "game/Advertising/OfferPanel.h"

namespace Quillmark {

/// Offers a weapon for an advertisement.
class WeaponDialogPanel : public OfferPanel {
public:
    static constexpr std::string_view DIALOG = "Take the ";

    Ref<engine::Picture> iconImage;
    Ref<engine::Label> titleText;  ///< Says whether the weapon is new to the player.
    std::string newTitle = "New weapon";
    std::string ownedTitle = "Ammo refill";  ///< For a gun that the player has already, and has used.
    /// For a gun that the player has already, full: the stand still asks, as it does every time, and says so.
    std::string fullAmmoTitle = "Ammo full";
    std::string fullTitle = "You have it";  ///< For a weapon without ammunition that the player has already.

    void SetText(const std::string& text);
    void SetImage(Shared<engine::Texture> sprite);
    /// Whether the player has the weapon already, whether there is nothing to fill up, and whether it is a gun, whose
    /// ammunition is what is full: the title says which.
    void SetOwned(bool owned, bool full = false, bool gun = true);

protected:
    void OnClickApplyButton() override;

private:
    std::string _weaponName;
};

}  // namespace Quillmark
