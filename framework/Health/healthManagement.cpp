#include "framework/Health/healthManagement.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void healthManagement::setDamageWithHealthManagement(float, Vec3, Vec3, Ref<SceneObject>, Ref<SceneObject>, bool, bool,
                                                     bool, bool, bool, bool, int, int) {
    notBuilt();
}

float healthManagement::getCurrentHealthAmount() {
    notBuilt();
    return 0;
}

bool healthManagement::isUseShieldActive() {
    notBuilt();
    return false;
}

float healthManagement::getCurrentShieldAmount() {
    notBuilt();
    return 0;
}

bool healthManagement::isDead() {
    notBuilt();
    return false;
}

void healthManagement::changePlaceToShootPosition(bool) {
    notBuilt();
}

void healthManagement::setPlaceToShootPositionOffset(float) {
    notBuilt();
}

}  // namespace Velmora
