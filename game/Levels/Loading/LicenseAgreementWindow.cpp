/*
 * Opens the policy address on one button and lets a coroutine wait for the other, which is how the
 * boot sequence is held until consent.
 */
#include "game/Levels/Loading/LicenseAgreementWindow.h"

#include "engine/Scene/Scene.h"
#include "engine/Services/Device.h"
#include "engine/Ui/Button.h"

using namespace engine;

namespace Quillmark {

void LicenseAgreementWindow::onCreate() {
    _privacyPolicyBtn->onClick.subscribe(this, [this] {
        if (!_privacyPolicyUrl.empty()) Device::openWebAddress(_privacyPolicyUrl);
    });
}

Routine LicenseAgreementWindow::AwaitPlayClick() {
    // Finishes on a click of the play button; nothing is stored here, so the caller records the
    // consent.
    return raised(_playBtn->onClick);
}

}  // namespace Quillmark
