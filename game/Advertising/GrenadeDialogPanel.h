#pragma once

#include "game/Advertising/OfferPanel.h"

namespace Quillmark {

/// Offers a new stock of grenades for an advertisement, asked when the player reaches for a grenade with none left,
/// as the weapon stands and the coin points ask before theirs.
class GrenadeDialogPanel : public OfferPanel {
public:
    static constexpr std::string_view DIALOG_0 = "Do you want to get ";
    static constexpr std::string_view DIALOG_1 = " grenades for watching advertisements?";

    /// Shows the question, for `count` grenades.
    void Ask(int count);

protected:
    void OnClickApplyButton() override;
};

}  // namespace Quillmark
