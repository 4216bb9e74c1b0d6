#include "game/shooter/Grenade/GrenadeView.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/shooter/Grenade/GrenadeModule.h"

using namespace engine;

namespace Brackwater {

void GrenadeView::onStart() {
    _grenadeModule->OnGrenadeChanged.subscribe(this, &GrenadeView::refresh);
    refresh();
}

void GrenadeView::refresh() {
    const bool out = _grenadeModule->OutOfGrenades();
    _countText->text = fmt::format("{0}x", _grenadeModule->Count());
    _adIcon->setActive(out);
    // Said only while the ad is what the button does: with grenades in hand, a word of ads is noise.
    if (_supplyText) {
        _supplyText->text = outText;
        _supplyText->object().setActive(out);
    }
}

}  // namespace Brackwater
