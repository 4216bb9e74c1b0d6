/*
 * Asks whether the player wants grenades for an advertisement, and on acceptance requests a
 * rewarded one.
 */
#include "game/Advertising/GrenadeDialogPanel.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/Advertising/AdvertisingModule.h"

using namespace engine;

namespace Quillmark {

void GrenadeDialogPanel::Ask(int count) {
    dialogText->text = fmt::format("{}{}{}", DIALOG_0, count, DIALOG_1);
    // Shown last, so that it comes up with the new count.
    object().setActive(true);
}

void GrenadeDialogPanel::OnClickApplyButton() {
    _advertisingModule->ShowAd(AdKind::Rewarded, RewardType::Grenade);
    object().setActive(false);
}

}  // namespace Quillmark
