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
    _countText->text = fmt::format("{0}x", _grenadeModule->Count());
    _adIcon->setActive(_grenadeModule->OutOfGrenades());
}

}  // namespace Brackwater
