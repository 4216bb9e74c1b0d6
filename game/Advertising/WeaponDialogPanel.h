#pragma once

#include "game/Advertising/OfferPanel.h"

namespace Quillmark {

/// Offers a weapon for an advertisement.
class WeaponDialogPanel : public OfferPanel {
public:
    static constexpr std::string_view DIALOG = "Take the ";

    Ref<engine::Picture> iconImage;

    void SetText(const std::string& text);
    void SetImage(Shared<engine::Texture> sprite);

protected:
    void OnClickApplyButton() override;

private:
    std::string _weaponName;
};

}  // namespace Quillmark
