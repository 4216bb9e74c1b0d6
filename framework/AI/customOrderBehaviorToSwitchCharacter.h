#pragma once

#include "framework/AI/customOrderBehavior.h"

namespace Velmora {

class playerCharactersManager;

/// Names the friend itself as the order's target, for switching control to it; its button shows only for a friend
/// that the scene's player registry holds.
class customOrderBehaviorToSwitchCharacter : public customOrderBehavior {
public:
    Ref<playerCharactersManager> mainPlayerCharactersManager;

    Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) override;
    bool checkConditionToShowOrderButton(Ref<Transform> character) override;
};

}  // namespace Velmora
