/*
 * Holds a unit's identity and its state in a fight, and puts its name into words. At creation it
 * hands the NPC's ragdoll to the unit data, which shows the weapon there. The alliance number
 * decides both who is an enemy and which look applies.
 */
#include "game/shooter/AI/CombatUnit.h"

#include <cctype>

#include "engine/Scene/Scene.h"
#include "game/shooter/AI/RenderRagdoll.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// "Raider" as a sentence says it: "a raider"; "Big Mutant": "a big mutant".
std::string withArticle(std::string_view name) {
    std::string lower(name);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Goes by the first letter, not the sound: "Ogre" gives "an ogre". `front` needs a name that
    // is not empty, which `describe` has checked.
    const bool vowel = std::string_view("aeiou").find(lower.front()) != std::string_view::npos;
    return fmt::format("{} {}", vowel ? "an" : "a", lower);
}

}  // namespace

void CombatUnit::onCreate() {
    // Only an NPC has a parent of its own. A vehicle or a barrel would find the ragdoll of a neighbour, and disarm it.
    if (transform().parent() && getComponent<ZombieBehaviour>())
        renderRagdoll = transform().parent()->getComponentInChildren<RenderRagdoll>();
    combatUnitData.SetRenderRagdoll(renderRagdoll);
    // Sets the weapon to what it already is, for the side effect: the ragdoll was not known to the
    // data until the line before.
    combatUnitData.SetCombatUnitWeapon(combatUnitData.combatUnitWeapon);
}

Ref<ZombieBehaviour> CombatUnit::npcBehaviour() const {
    if (!foundNpcBehaviour) foundNpcBehaviour = getComponent<ZombieBehaviour>();
    return foundNpcBehaviour;
}

const CombatUnitImageData* CombatUnit::CombatUnitImageData() const {
    return combatUnitImageSetting ? combatUnitImageSetting->GetCombatUnitImageData(combatUnitData.unionID) : nullptr;
}

std::string CombatUnit::describe() const {
    if (!label.empty() && type() != CombatUnitType::Player) return withArticle(label);
    // In the order of `CombatUnitType`, whose value is the index: Soldier is 3, so an unlabelled
    // one of an alliance named Wolves becomes "a soldier of the Wolves".
    static const List<std::string_view> kinds{"you",       "a villager",   "a zombie", "a soldier",
                                              "a vehicle", "an explosive", "a mutant", "a big mutant",
                                              "someone",   "a radio",      "a dummy"};
    const std::string kind(kinds[static_cast<int>(type())]);
    const Brackwater::CombatUnitImageData* alliance = CombatUnitImageData();
    if (type() == CombatUnitType::Player || !alliance || alliance->name.empty()) return kind;
    return fmt::format("{} of the {}", kind, alliance->name);
}

bool CombatUnit::IsEnemy(Ref<CombatUnit> combatUnit) const {
    return combatUnit && combatUnit->combatUnitData.unionID != combatUnitData.unionID;
}

void CombatUnit::SetIsDeath(bool dead) {
    // Set before the event, so that listeners already see the unit as dead.
    isDeath = dead;
    if (dead) OnDieEvent(this);
}

}  // namespace Brackwater
