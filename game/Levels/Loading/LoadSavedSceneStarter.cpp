/*
 * Holds the boot on the consent window until play is clicked, unless the preferences already have
 * the consent key, and then moves on to the meta scene.
 */
#include "game/Levels/Loading/LoadSavedSceneStarter.h"

#include "engine/Scene/Scene.h"
#include "engine/Storage/Preferences.h"
#include "game/Levels/Loading/LicenseAgreementWindow.h"
#include "game/Levels/Loading/LoadingModule.h"

using namespace engine;

namespace Quillmark {

Routine LoadSavedSceneStarter::boot() {
    co_await nextFrame();
    if (!Preferences::has(PlayerAcceptPrivacyPolicyPrefsKey)) {
        _licenseAgreementWindow->object().setActive(true);
        co_await _licenseAgreementWindow->AwaitPlayClick();
        // Written only after the click, so a player who quits at the window is asked again on the
        // next start.
        Preferences::setInt(PlayerAcceptPrivacyPolicyPrefsKey, 1);
        Preferences::save();
    }
    _loadingModule->LoadMeta();
}

}  // namespace Quillmark
