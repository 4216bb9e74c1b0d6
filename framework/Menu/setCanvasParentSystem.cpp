/*
 * Reparents a panel, resets its local placement and then raises the optional event, so handlers
 * find the panel already in place.
 */
#include "framework/Menu/setCanvasParentSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

void setCanvasParentSystem::activateParentChange() {
    Transform& panel = panelToChange->transform();
    panel.setParent(newPanelParent);
    // Local values are relative to the parent, so they are set after setParent.
    panel.setLocalPosition(Vec3::zero);
    panel.setLocalRotation(Quat::identity);
    panel.setLocalScale(setNewPanelScale ? newPanelScale : Vec3::one);
    fireIf(useEventOnParentChanged, eventOnParentChanged);
}

}  // namespace Velmora
