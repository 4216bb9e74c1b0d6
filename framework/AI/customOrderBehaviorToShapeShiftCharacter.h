#pragma once

#include "framework/AI/customOrderBehavior.h"

namespace Velmora {

/// Turns the friend into the creature body of that name, or back into its regular body.
class customOrderBehaviorToShapeShiftCharacter : public customOrderBehavior {
public:
    bool changeEnabled = true;
    bool setRegularCharacter = false;  ///< Back to the regular body instead.
    std::string customCharacterNameToConfigure;  ///< The creature body to take.

    void activateOrder(Ref<Transform> character) override;
    using customOrderBehavior::activateOrder;
};

}  // namespace Velmora
