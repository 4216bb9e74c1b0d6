#pragma once

#include "game/Advertising/OfferPanel.h"

namespace Quillmark {

/// Offers a weapon for an advertisement.
class WeaponDialogPanel : public OfferPanel {
public:
    static constexpr std::string_view DIALOG = "Take the ";
    static constexpr std::string_view DIALOG_OWNED = "Fill up the ";  ///< For a weapon that the player has already.

    Ref<engine::Picture> iconImage;
    Ref<engine::Label> titleText;  ///< Says whether the weapon is new to the player.
    std::string newTitle = "New weapon";
    std::string ownedTitle = "Full ammo";  ///< For a weapon that the player has already.

    /// Set after `SetOwned`, which decides how the offer reads.
    void SetText(const std::string& text);
    void SetImage(Shared<engine::Texture> sprite);
    void SetOwned(bool owned);

protected:
    void OnClickApplyButton() override;

private:
    std::string _weaponName;
    bool _owned = false;
};

}  // namespace Quillmark
