#pragma once

#include "framework/Framework.h"

namespace engine {
class Widget;
}

namespace Velmora {

/// Moves a panel under another parent on request, such as from one canvas to another.
class setCanvasParentSystem : public engine::Component {
public:
    Ref<engine::Widget> panelToChange;
    Ref<Transform> newPanelParent;
    bool setNewPanelScale = false;
    Vec3 newPanelScale;  ///< Its local scale there; otherwise 1.
    bool useEventOnParentChanged = false;
    CallbackList<> eventOnParentChanged;

    /// Places the panel at the new parent's origin, unturned.
    void activateParentChange();
};

}  // namespace Velmora
