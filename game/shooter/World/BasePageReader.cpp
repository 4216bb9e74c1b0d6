#include "game/shooter/World/BasePageReader.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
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
    callLater("ShowPage", timeWaitStart);
}

void BasePageReader::ShowPage() {
    pageObj->setActive(true);
}

void BasePageReader::closeSoon() {
    // A second press while the page is closing must not turn two pages.
    if (!isCallPending("HidePage")) callLater("HidePage", timeWaitClose);
}

void BasePageReader::HidePage() {
    pageObj->setActive(false);
    if (infoReader) infoReader->SetCurrentIndex(infoReader->CurrentIndex() + 1);
}

}  // namespace Brackwater
