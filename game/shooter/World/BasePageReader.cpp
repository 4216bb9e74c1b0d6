#include "game/shooter/World/BasePageReader.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/KeyBinding.h"
#include "game/shooter/World/InfoReader.h"

using namespace engine;

namespace Brackwater {

void BasePageReader::onStart() {
    pageObj->setActive(false);
}

void BasePageReader::onEnable() {
    buttonNextPage->onClick.subscribe(this, &BasePageReader::closeSoon);
}

void BasePageReader::onDisable() {
    if (buttonNextPage) buttonNextPage->onClick.unsubscribe(this);
}

void BasePageReader::begin() {
    // A page that follows another with no wait takes its place in the same frame: a frame with neither would blink.
    if (timeWaitStart <= 0) return ShowPage();
    callLater("ShowPage", timeWaitStart);
}

void BasePageReader::ShowPage() {
    pageObj->setActive(true);
    setKeyTaken(true);
}

void BasePageReader::closeSoon() {
    // A second click while the page is closing must not turn two pages.
    if (isCallPending("HidePage")) return;

    // A key pressed while the page closes is meant for the next one, and waits for its button.
    setKeyTaken(false);
    callLater("HidePage", timeWaitClose);
}

void BasePageReader::setKeyTaken(bool taken) {
    if (const Ref<KeyBinding> key = buttonNextPage->object().getComponent<KeyBinding>()) key->setEnabled(taken);
}

void BasePageReader::HidePage() {
    pageObj->setActive(false);
    if (infoReader) infoReader->SetCurrentIndex(infoReader->CurrentIndex() + 1);
}

}  // namespace Brackwater
