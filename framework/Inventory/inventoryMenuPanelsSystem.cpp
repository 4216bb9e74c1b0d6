/*
 * Switches the menu's layouts in two passes: the other layouts are left first, then the one asked
 * for is entered, its event fired and its panels placed.
 */
#include "framework/Inventory/inventoryMenuPanelsSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

void inventoryMenuPanelsSystem::onStart() {
    if (setStateOnStart) setInventoryPanelByName(stateOnStart);
}

void inventoryMenuPanelsSystem::setInventoryPanelByName(const std::string& panelName) {
    // Asking for the current layout again does nothing, so panels moved since then are not put
    // back.
    if (currentState == panelName) return;

    // Walked by index: a layout's event may change the list.
    for (int index = 0; index < inventoryPanelsInfoList.count(); ++index)
        if (inventoryPanelsInfoList[index].Name != panelName) leaveState(inventoryPanelsInfoList[index]);
    for (int index = 0; index < inventoryPanelsInfoList.count(); ++index)
        if (inventoryPanelsInfoList[index].Name == panelName) enterState(inventoryPanelsInfoList[index]);
}

void inventoryMenuPanelsSystem::leaveState(inventoryPanelsInfo& state) {
    state.isCurrentState = false;
    for (const Ref<SceneObject>& element : state.extraElementList)
        if (element) element->setActive(false);
    // Only the scale is reset; a panel stays shown or hidden until a layout that lists it is
    // entered.
    for (const inventoryPanelInfo& panel : state.inventoryPanelInfoList)
        if (panel.inventoryPanel) panel.inventoryPanel->transform().setLocalScale(Vec3::one);
}

void inventoryMenuPanelsSystem::enterState(inventoryPanelsInfo& state) {
    // Set before the event fires, so a handler asking for this same layout returns at once.
    currentState = state.Name;
    state.isCurrentState = true;
    currentInventoryPanelsInfo = state;
    fireIf(state.useEventOnPanel, state.eventOnPanel);

    // Loops over a copy, so changes to the layout's list during placing do not disturb the loop.
    for (const inventoryPanelInfo& panel : List<inventoryPanelInfo>(state.inventoryPanelInfoList)) {
        currentInventoryPanelInfo = panel;
        placePanel(panel);
    }
    for (const Ref<SceneObject>& element : List<Ref<SceneObject>>(state.extraElementList))
        if (element) element->setActive(true);
}

void inventoryMenuPanelsSystem::placePanel(const inventoryPanelInfo& panel) {
    if (!panel.inventoryPanel) return;
    Widget& widget = *panel.inventoryPanel;
    widget.object().setActive(panel.isActive);
    // The order matters: this parent is set before the anchors and size are copied, and
    // panelParent afterwards, so it is the final parent when both are given.
    if (panel.setParentOnOtherPanelBeforeAdjust && panel.otherPanelBeforeAdjust)
        widget.transform().setParent(panel.otherPanelBeforeAdjust);
    if (panel.adjustPanelToRectTransform && panel.rectTransformToAdjust) {
        const Widget& model = *panel.rectTransformToAdjust;
        widget.setAnchorMin(model.anchorMin());
        widget.setAnchorMax(model.anchorMax());
        widget.setOffset(model.offset());
        widget.setSize(model.size());
    }
    if (panel.setPanelParent && panel.panelParent) widget.transform().setParent(panel.panelParent);
    if (panel.setNewScale) widget.transform().setLocalScale({panel.newScale.x, panel.newScale.y, 1});
}

}  // namespace Velmora
