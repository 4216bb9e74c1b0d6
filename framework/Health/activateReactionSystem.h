#pragma once

#include "framework/Health/applyEffectOnArea.h"

namespace Velmora {

/// An area that makes the characters inside play a custom action or a hit reaction, as if struck from a point.
class activateReactionSystem : public applyEffectOnArea {
public:
    bool activateCustomAction = false;
    std::string customActionName;
    bool activateReaction = false;
    std::string reactionName;  ///< Not read.
    float damageToSendOnReaction = 0;
    bool checkToActivateReactionSystemTemporally = false;  ///< Forces the reactions on for the hit.
    bool useCustomDamageReactionID = false;
    int damageReactionID = 0;
    Ref<Transform> mainReactionTransform;  ///< Where the hit seems to come from; the area itself when none is set.
    Ref<SceneObject> objectBlocked;  ///< Whom the hit is from; the area itself when none is set.

    void applyEffect(Ref<SceneObject> objectToAffect) override;
};

}  // namespace Velmora
