/*
 * Holds the two halves of the coin question, between which SetText puts the amount.
 */
#pragma once

#include "game/Advertising/OfferPanel.h"

namespace Quillmark {

/// Offers coins for an advertisement.
class CoinDialogPanel : public OfferPanel {
public:
    // The space at its end keeps the amount apart from the words.
    static constexpr std::string_view DIALOG_0 = "Do you want to get ";
    static constexpr std::string_view DIALOG_1 = " coins for watching advertisements?";

    void SetText(const std::string& text);

protected:
    void OnClickApplyButton() override;
};

}  // namespace Quillmark
