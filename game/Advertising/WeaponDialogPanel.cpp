/*
 * Fills the weapon offer with a name, a picture and a title, and on acceptance reports two events
 * before it asks for the rewarded advertisement. SetText also keeps the name, since the click that
 * comes later builds an event name from it.
 */
#include "game/Advertising/WeaponDialogPanel.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "game/Advertising/AdvertisingModule.h"
#include "game/Analytics/IAnalyticsProvider.h"

using namespace engine;

namespace Quillmark {

void WeaponDialogPanel::SetText(const std::string& text) {
    dialogText->text = fmt::format("{}{} for Ad?", DIALOG, text);
    _weaponName = text;
}

void WeaponDialogPanel::SetImage(Shared<Texture> sprite) {
    iconImage->sprite = sprite;
}

void WeaponDialogPanel::SetOwned(bool owned, bool full, bool gun) {
    // The title label is optional.
    if (!titleText) return;
    if (!owned)
        titleText->text = newTitle;
    else if (!full)
        titleText->text = ownedTitle;
    else
        titleText->text = gun ? fullAmmoTitle : fullTitle;
}

void WeaponDialogPanel::OnClickApplyButton() {
    std::string weapon = _weaponName;
    // Makes the name fit for an event: "Long-range bow" becomes "Long_range_bow".
    std::ranges::replace_if(
        weapon, [](char letter) { return letter == '-' || letter == ' '; }, '_');
    _analyticsProvider->TrackEvent("Advertising_weapons");
    _analyticsProvider->TrackEvent("Advertising_weapon_" + weapon);
    _advertisingModule->ShowAd(AdKind::Rewarded, RewardType::Weapon);
    object().setActive(false);
}

}  // namespace Quillmark
