#include "game/shooter/Grenade/GrenadeView.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/shooter/Grenade/GrenadeModule.h"
#include "game/shooter/World/InfoReader.h"

using namespace engine;

namespace Brackwater {

void GrenadeView::onStart() {
    _grenadeModule->OnGrenadeChanged.subscribe(this, &GrenadeView::refresh);
    refresh();
}

void GrenadeView::onUpdate() {
    if (!_supplyText) return;
    // Shown under the greeting, it would be gone before the player could read it.
    if (!playHasBegun && !InfoReader::isUnderWay()) {
        playHasBegun = true;
        captionUntil = Time::now() + captionSeconds;
    }
    const bool out = _grenadeModule->OutOfGrenades();
    if (const std::string& text = out ? outText : refillText; _supplyText->text != text) _supplyText->text = text;
    _supplyText->object().setActive(out || (playHasBegun && Time::now() < captionUntil));
}

void GrenadeView::refresh() {
    const int count = _grenadeModule->Count();
    _countText->text = fmt::format("{0}x", count);
    _adIcon->setActive(_grenadeModule->OutOfGrenades());
    // A throw says again how they come back; a refill has just shown it.
    if (shownCount >= 0) captionUntil = count < shownCount ? Time::now() + captionSeconds : 0;
    shownCount = count;
}

}  // namespace Brackwater
