/*
 * Fills in the coin question and, when it is accepted, reports that, asks for a rewarded
 * advertisement and hides the panel.
 */
#include "game/Advertising/CoinDialogPanel.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/Advertising/AdvertisingModule.h"
#include "game/Analytics/IAnalyticsProvider.h"

using namespace engine;

namespace Quillmark {

void CoinDialogPanel::SetText(const std::string& text) {
    dialogText->text = fmt::format("{}{}{}", DIALOG_0, text, DIALOG_1);
}

void CoinDialogPanel::OnClickApplyButton() {
    _analyticsProvider->TrackEvent("Advertising_coins");
    // The amount is not passed here: CoinRepeat hands it over through its own listener on the same
    // button.
    _advertisingModule->ShowAd(AdKind::Rewarded, RewardType::Coins);
    object().setActive(false);
}

}  // namespace Quillmark
