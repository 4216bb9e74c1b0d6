/*
 * Attaches a dissolve component to each target and treats its presence as the mark that the target
 * is already handled.
 */
#include "framework/Health/applyDissolveOnArea.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"
#include "framework/Devices/dissolveObject.h"

namespace Velmora {

using namespace engine;

void applyDissolveOnArea::applyEffect(Ref<SceneObject> objectToAffect) {
    // What carries one already is dissolving.
    if (objectToAffect->getComponent<dissolveObject>()) {
        // At a rate, the first tick attaches the component and the second ends here, dropping the
        // target.
        removeDetectedObject(objectToAffect);
        return;
    }
    dissolveObject& dissolve = objectToAffect->addComponent<dissolveObject>();
    // The settings go in before activateDissolve starts the component.
    dissolve.shaderToApply = shaderToApply;
    dissolve.dissolveTexture = dissolveTexture;
    dissolve.dissolveColor = dissolveColor;
    dissolve.dissolveColorAlpha = dissolveColorAlpha;
    dissolve.timeToDestroyObject = timeToDestroyObject;
    dissolve.dissolveSpeed = dissolveSpeed;
    dissolve.activateDissolve(objectToAffect);
}

}  // namespace Velmora
