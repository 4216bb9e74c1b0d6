/*
 * Links one object to the scene's registry of damage numbers. At start it finds the registry, or
 * creates it, and keeps the ID that registration returns; each later number is passed on under
 * that ID. Until that start has run, `showScreenInfo` drops what it is given.
 */
#include "framework/Health/damageInScreen.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/damageOnScreenInfoSystem.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

void damageInScreen::onStart() {
    if (!targetTransform) targetTransform = Ref(transform());
    if (!damageOnScreenInfoManager) {
        damageOnScreenInfoManager = findComponent<damageOnScreenInfoSystem>();
        if (!damageOnScreenInfoManager) {
            // The search is repeated after creation, since this call's result is not used. If it
            // still finds nothing, `showScreenInfoEnabled` is switched off below, so that no
            // number is sent to an empty reference.
            VLM_Utils::instantiateMainManagerOnSceneWithType<damageOnScreenInfoSystem>(mainManagerName);
            damageOnScreenInfoManager = findComponent<damageOnScreenInfoSystem>();
        }
    }
    damageOnScreenInfoManagerLocated = bool(damageOnScreenInfoManager);
    if (damageOnScreenInfoManagerLocated)
        damageOnScreenId =
            damageOnScreenInfoManager->addNewTarget(targetTransform, removeDamageInScreenOnDeath, iconOffset);
    else
        showScreenInfoEnabled = false;
}

void damageInScreen::showScreenInfo(float amount, bool isDamage, Vec3 direction, float healthAmount,
                                    float criticalDamageProbability) {
    if (!showScreenInfoEnabled || pauseDamageInScreen || !damageOnScreenInfoManagerLocated ||
        !damageOnScreenInfoManager)
        return;
    damageOnScreenInfoManager->setDamageInfo(damageOnScreenId, amount, isDamage, direction, healthAmount,
                                             criticalDamageProbability);
}

void damageInScreen::setShowScreenInfoEnabledStateFromEditor(bool state) {
    setShowScreenInfoEnabledState(state);
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
