#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Splits the screen between two players when they are far apart and joins it when they come together.
class dynamicSplitScreenSystem : public engine::Component {
public:
    /// Switches it and binds the two players' cameras.
    void setDynamicSplitScreenActiveState(bool state, Ref<SceneObject> player1, Ref<SceneObject> player2,
                                          bool creatingCharactersOnEditor);
    void setDynamicSplitScreenActiveState(bool state);
};

}  // namespace Velmora
