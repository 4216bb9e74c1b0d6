#pragma once

#include "framework/Health/applyEffectOnArea.h"

namespace Velmora {

/// An area that heals what is inside it. What is at full health is forgotten instead, so it is healed again only
/// after it leaves and comes back, or the area is switched off and on.
class applyHealOnArea : public applyEffectOnArea {
public:
    void applyEffect(Ref<SceneObject> objectToAffect) override;
};

}  // namespace Velmora
