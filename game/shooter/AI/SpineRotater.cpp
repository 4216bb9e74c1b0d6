/*
 * Copies position and Euler angles between two transforms in each update, adding `angleZ` to the
 * third angle; both must be set.
 */
#include "game/shooter/AI/SpineRotater.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void SpineRotater::onUpdate() {
    newSpineTransform->setPosition(spineTransform->position());
    newSpineTransform->setEulerAngles(spineTransform->eulerAngles() + Vec3(0, 0, angleZ));
}

}  // namespace Brackwater
