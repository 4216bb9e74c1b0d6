#pragma once

#include "framework/Framework.h"

namespace engine {
class Widget;
}

namespace Velmora {

/// Switches the inventory menu between named layouts. A layout lists panels with whether each is shown, where it
/// goes and how large it is, and the extra objects that only it shows; applying one puts the others' panels back to
/// their own scale and hides their extras.
class inventoryMenuPanelsSystem : public engine::Component {
public:
    /// One panel within a layout.
    struct inventoryPanelInfo {
        std::string Name;
        Ref<engine::Widget> inventoryPanel;
        bool isActive = false;
        bool adjustPanelToRectTransform = false;  ///< Take the anchors, position and size of `rectTransformToAdjust`.
        Ref<engine::Widget> rectTransformToAdjust;
        bool setPanelParent = false;
        Ref<Transform> panelParent;
        bool setParentOnOtherPanelBeforeAdjust = false;  ///< Move it under `otherPanelBeforeAdjust` first.
        Ref<Transform> otherPanelBeforeAdjust;
        bool setNewScale = false;
        Vec2 newScale;
    };

    /// One named layout.
    struct inventoryPanelsInfo {
        std::string Name;  ///< Compared exactly.
        bool isCurrentState = false;
        List<inventoryPanelInfo> inventoryPanelInfoList;
        List<Ref<SceneObject>> extraElementList;  ///< Shown only in this layout.
        bool useEventOnPanel = false;
        CallbackList<> eventOnPanel;
    };

    List<inventoryPanelsInfo> inventoryPanelsInfoList;
    bool setStateOnStart = false;
    std::string stateOnStart;
    std::string currentState;  ///< The name of the layout applied last.
    inventoryPanelsInfo currentInventoryPanelsInfo;  ///< A copy of the layout applied last.
    inventoryPanelInfo currentInventoryPanelInfo;  ///< A copy of the panel placed last.

    /// Applies the layout of that name, unless it is the current one. A name that no layout has turns every layout
    /// off and keeps `currentState`.
    void setInventoryPanelByName(const std::string& panelName);

protected:
    void onStart() override;

private:
    static void leaveState(inventoryPanelsInfo& state);
    void enterState(inventoryPanelsInfo& state);
    static void placePanel(const inventoryPanelInfo& panel);
};

}  // namespace Velmora
