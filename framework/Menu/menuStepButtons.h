#pragma once

#include "framework/Framework.h"

namespace Velmora {

class ingameMenuPanel;

/// Shows a menu panel's Next and Previous buttons only while they would step to another player menu. A menu that a
/// level opens (a notice board's journal), or the only one that may be used, is a single page, and there they are
/// hidden rather than shown doing nothing.
class menuStepButtons : public engine::Component {
public:
    Ref<ingameMenuPanel> panel;  ///< The panel whose pause manager steps; the first above this object when unset.
    List<Ref<SceneObject>> buttons;

protected:
    void onStart() override;
    void onLateUpdate() override;
};

}  // namespace Velmora
