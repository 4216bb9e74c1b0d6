#include "game/shooter/World/BasePageReader.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/KeyBinding.h"
#include "game/shooter/World/InfoReader.h"

using namespace engine;

namespace Brackwater {

void BasePageReader::onStart() {
    // A first page may have been shown before this page's object started.
    if (!shown) pageObj->setActive(false);
}

void BasePageReader::onEnable() {
    buttonNextPage->onClick.subscribe(this, &BasePageReader::closeSoon);
}

void BasePageReader::onDisable() {
    if (buttonNextPage) buttonNextPage->onClick.unsubscribe(this);
}

void BasePageReader::begin() {
    // A page without a wait is there in the frame of its turn: the first before a key can be meant for what lies behind
    // it, a later one in the place of the page before, with no blank frame between.
    if (timeWaitStart <= 0) return ShowPage();
    callLater("ShowPage", timeWaitStart);
}

void BasePageReader::ShowPage() {
    shown = true;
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
    shown = false;
    pageObj->setActive(false);
    if (infoReader) infoReader->SetCurrentIndex(infoReader->CurrentIndex() + 1);
}

}  // namespace Brackwater
