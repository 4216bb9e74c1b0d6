/*
 * Moves an attack list between a melee weapon and a template by driving the weapon's attack
 * system. Both directions first hand over the socket's template and then ask for the copy, and
 * both do nothing when no attack system is assigned.
 */
#include "framework/CombatSystem/meleeWeaponAttackListInfoSocket.h"

#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponAttackInfo.h"

namespace Velmora {

using namespace engine;

void meleeWeaponAttackListInfoSocket::copyWeaponInfoToTemplate(bool settingInfoOnEditorTime) {
    if (!mainGrabPhysicalObjectMeleeAttackSystem) return;
    // The template goes in first because the copy call below names none and takes only the
    // editor-time flag.
    mainGrabPhysicalObjectMeleeAttackSystem->setNewMeleeWeaponAttackInfoTemplate(mainMeleeWeaponAttackInfo,
                                                                                 settingInfoOnEditorTime);
    mainGrabPhysicalObjectMeleeAttackSystem->copyWeaponInfoToTemplate(settingInfoOnEditorTime);
}

void meleeWeaponAttackListInfoSocket::copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime) {
    if (!mainGrabPhysicalObjectMeleeAttackSystem) return;
    // Same order as in the other direction: this socket's template is set before the attack system
    // is asked to read from it.
    mainGrabPhysicalObjectMeleeAttackSystem->setNewMeleeWeaponAttackInfoTemplate(mainMeleeWeaponAttackInfo,
                                                                                 settingInfoOnEditorTime);
    mainGrabPhysicalObjectMeleeAttackSystem->copyTemplateToWeaponAttackInfo(settingInfoOnEditorTime);
}

}  // namespace Velmora
