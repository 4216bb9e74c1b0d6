/*
 * Answers how one faction regards another and passes news on to the registered members. Relations
 * are one-way: a query looks in the own faction's list for the other's name, so A may count B as
 * enemy while B counts A as friend. Walks over members first drop the destroyed ones, then pick by
 * faction name and reach the characters through messages or VLM_Utils. After factions are added or
 * removed, updateFactionsList has to run to bring the names, stored indices and relation entries
 * back in line with factionList.
 */
#include "framework/AI/factionSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

// Relations

bool factionSystem::isOwnFaction(int ownFactionIndex, const std::string& factionName) const {
    // The index is not checked here, so callers must have passed it through hasIndex first.
    return factionList[ownFactionIndex].Name == factionName;
}

// Matches by name, not by the stored factionIndex. The result points into the faction's own list,
// so it must not be kept across a change to that list. The index must be valid, as for
// isOwnFaction.
factionSystem::relationInfo* factionSystem::findRelation(int ownFactionIndex, const std::string& otherFactionName) {
    for (relationInfo& relation : factionList[ownFactionIndex].relationWithFactions)
        if (relation.factionName == otherFactionName) return &relation;
    return nullptr;
}

bool factionSystem::isCharacterFriendly(int ownFactionIndex, const std::string& characterFactionName) {
    if (!factionList.hasIndex(ownFactionIndex)) return false;
    // The own faction is settled before the lookup, because updateFactionsList never adds an entry
    // for a faction toward itself.
    if (isOwnFaction(ownFactionIndex, characterFactionName)) return true;
    const relationInfo* relation = findRelation(ownFactionIndex, characterFactionName);
    return relation && relation->relation == relationType::friend_;
}

bool factionSystem::isCharacterEnemy(int ownFactionIndex, const std::string& characterFactionName) {
    if (!factionList.hasIndex(ownFactionIndex)) return false;
    if (isOwnFaction(ownFactionIndex, characterFactionName)) return false;
    const relationInfo* relation = findRelation(ownFactionIndex, characterFactionName);
    // With no entry the answer is true, the opposite of isCharacterFriendly, so a character of an
    // unknown faction is treated as hostile.
    return !relation || relation->relation == relationType::enemy;
}

// An unlisted faction passes both this test and isCharacterEnemy, so a caller that asks both gets
// its result from whichever it tests first.
bool factionSystem::isCharacterNeutral(int ownFactionIndex, const std::string& characterFactionName) {
    if (!factionList.hasIndex(ownFactionIndex)) return false;
    if (isOwnFaction(ownFactionIndex, characterFactionName)) return false;
    const relationInfo* relation = findRelation(ownFactionIndex, characterFactionName);
    return !relation || relation->relation == relationType::neutral;
}

bool factionSystem::isAttackerEnemy(int ownFactionIndex, const std::string& characterFactionName,
                                    bool checkForFriendlyFactionAttackers,
                                    bool changeFactionRelationWithFriendlyAttackers) {
    if (!factionList.hasIndex(ownFactionIndex)) return false;
    const factionInfo& own = factionList[ownFactionIndex];
    // Within the own faction only this flag decides; the two bool parameters are not looked at.
    if (own.Name == characterFactionName) return own.friendlyFireTurnIntoEnemies;

    const relationInfo* relation = findRelation(ownFactionIndex, characterFactionName);
    // Enemies and unlisted factions need no further test. Past this line the relation is friend or
    // neutral.
    if (!relation || relation->relation == relationType::enemy) return true;

    if (!checkForFriendlyFactionAttackers || !own.turnToEnemyIfAttack) return false;
    // The relation changes only when both the caller and the faction allow it. Otherwise this one
    // attacker counts as enemy while the rest of its faction keeps its standing. The change also
    // messages the own members before this call returns.
    if (changeFactionRelationWithFriendlyAttackers && own.turnFactionToEnemy)
        changeFactionRelation(ownFactionIndex, characterFactionName, relationType::enemy);
    return true;
}

bool factionSystem::checkIfCharacterBelongsToFaction(const std::string& factionName, Ref<SceneObject> character) {
    if (!character) return false;
    // A character without a faction component belongs to no faction, so even an empty name does
    // not match it.
    const Ref<characterFactionManager> faction = character->getComponent<characterFactionManager>();
    return faction && faction->factionName == factionName;
}

// Members

void factionSystem::removeDestroyedMembers() {
    // Walks from the end so that an erase shifts only entries already visited. A member whose
    // character is gone is dropped too, even if its manager still exists, since the walks use
    // characterTransform without a further test in places.
    for (int index = characterFactionManagerList.count() - 1; index >= 0; --index)
        if (!characterFactionManagerList[index] || !characterFactionManagerList[index]->characterTransform)
            characterFactionManagerList.erase(characterFactionManagerList.begin() + index);
}

void factionSystem::addCharacterToList(Ref<characterFactionManager> character) {
    if (!character || characterFactionManagerList.contains(character)) return;
    characterFactionManagerList.add(character);
}

void factionSystem::removeCharacterToList(Ref<characterFactionManager> character) {
    characterFactionManagerList.remove(character);
}

// The message goes to the object of characterTransform, which need not be the one holding the
// manager. That transform must not be null, which callers check first.
void factionSystem::sendToCharacter(characterFactionManager& member, std::string_view message,
                                    Ref<SceneObject> argument) {
    member.characterTransform->object().sendMessage(message, argument);
}

void factionSystem::removeCharacterAsTargetOnSameFaction(Ref<SceneObject> characterToCheck, int ownFactionIndex) {
    if (!factionList.hasIndex(ownFactionIndex)) return;
    removeDestroyedMembers();
    // The name is copied because the messages below run other code, which could change
    // factionList.
    const std::string ownName = factionList[ownFactionIndex].Name;
    // Walks a copy of the list, as a message may make members register or leave. The null test in
    // the loop is still needed after the clean-up, because an earlier message may have destroyed a
    // later member.
    for (const Ref<characterFactionManager>& member : List<Ref<characterFactionManager>>(characterFactionManagerList)) {
        if (!member || !member->characterTransform) continue;
        const bool sameFaction = member->factionName == ownName;
        // The relation is asked from the member's side: how its faction regards the own one, not
        // the reverse. A member whose factionIndex is out of range gets false from
        // isCharacterEnemy and so is told as well.
        if (sameFaction || !isCharacterEnemy(member->factionIndex, ownName))
            sendToCharacter(*member, "sendSignalToRemoveCharacterAsTarget", characterToCheck);
    }
}

bool factionSystem::isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> characterToCheck) {
    removeDestroyedMembers();
    // No copy or null test is needed here: the clean-up has just run and nothing in the loop sends
    // a message.
    for (const Ref<characterFactionManager>& member : characterFactionManagerList)
        if (member->currentDetectedEnemyList.contains(characterToCheck)) return true;
    return false;
}

void factionSystem::alertFactionOnSpotted(int ownFactionIndex, float alertCloseFactionRadius, Ref<SceneObject> target,
                                          Vec3 alertPosition) {
    if (!factionList.hasIndex(ownFactionIndex)) return;
    removeDestroyedMembers();
    const std::string ownName = factionList[ownFactionIndex].Name;
    for (const Ref<characterFactionManager>& member : List<Ref<characterFactionManager>>(characterFactionManagerList)) {
        if (!member || !member->characterTransform || member->factionName != ownName) continue;
        // The radius is inclusive: with 10, a member exactly 10 away is alerted and one at 10.5 is
        // not.
        if ((member->characterTransform->position() - alertPosition).length() <= alertCloseFactionRadius)
            sendToCharacter(*member, "enemyAlert", target);
    }
}

// Changes at run time

void factionSystem::changeFactionRelation(int ownFactionIndex, const std::string& otherFactionName,
                                          relationType relation) {
    if (!factionList.hasIndex(ownFactionIndex)) return;
    factionInfo& own = factionList[ownFactionIndex];
    if (own.Name != otherFactionName)
        for (relationInfo& entry : own.relationWithFactions)
            if (entry.factionName == otherFactionName) entry.relation = relation;

    removeDestroyedMembers();
    const std::string ownName = own.Name;
    // Members are told only after the relation is stored, so that their new check sees the new
    // value. This happens even if no entry changed.
    for (const Ref<characterFactionManager>& member : List<Ref<characterFactionManager>>(characterFactionManagerList))
        if (member && member->characterTransform && member->factionName == ownName)
            member->characterTransform->object().sendMessage("checkCharactersAroundAI");
}

void factionSystem::removeEnemiesFromNewFriendFaction(int ownFactionIndex) {
    if (!factionList.hasIndex(ownFactionIndex)) return;
    removeDestroyedMembers();
    const std::string ownName = factionList[ownFactionIndex].Name;
    for (const Ref<characterFactionManager>& member : List<Ref<characterFactionManager>>(characterFactionManagerList))
        if (member && member->characterTransform && member->factionName == ownName)
            VLM_Utils::removeEnemiesFromNewFriendFaction(member->characterTransform);
}

void factionSystem::removeEnemiesFromCharacter(int ownFactionIndex, Ref<Transform> characterTransform) {
    if (!factionList.hasIndex(ownFactionIndex)) return;
    removeDestroyedMembers();
    const std::string ownName = factionList[ownFactionIndex].Name;
    for (const Ref<characterFactionManager>& member : characterFactionManagerList) {
        // Both the faction and the transform must match; a character registered under another
        // faction is passed over.
        if (member->factionName != ownName || member->characterTransform != characterTransform) continue;
        VLM_Utils::removeEnemiesFromNewFriendFaction(member->characterTransform);
        // The loop walks the list itself rather than a copy, so it must end once the helper has
        // run.
        return;
    }
}

// Lookups

int factionSystem::getFactionIndex(const std::string& factionName) {
    for (int index = 0; index < factionList.count(); ++index)
        if (factionList[index].Name == factionName) return index;
    // Callers test for a negative result, as checkIfFactionExists does.
    return -1;
}

bool factionSystem::checkIfFactionExists(const std::string& factionName) {
    return getFactionIndex(factionName) >= 0;
}

bool factionSystem::checkIfFactionExistsInStringList(const std::string& factionName) {
    // Reads the stored names, which can lag behind factionList until updateFactionListNames runs;
    // checkIfFactionExists reads the factions themselves.
    return factionStringList.contains(factionName);
}

bool factionSystem::factionContainsRelation(int factionIndex, const std::string& factionName) {
    if (!factionList.hasIndex(factionIndex)) return false;
    if (factionList[factionIndex].Name == factionName) return true;
    return findRelation(factionIndex, factionName) != nullptr;
}

// Scene set-up

void factionSystem::addFaction() {
    factionInfo faction;
    faction.Name = "New Faction";
    factionList.add(faction);
    // Neither the stored names nor any relation list is touched here; updateFactionsList does that
    // later.
    updateComponent();
}

void factionSystem::removeFaction(int factionIndex) {
    if (!factionList.hasIndex(factionIndex)) return;
    // Later factions move down one place, so relation indices stored for them are out of step
    // until updateFactionsList runs.
    factionList.erase(factionList.begin() + factionIndex);
    updateComponent();
}

List<std::string> factionSystem::getFactionStringList() {
    return factionStringList;
}

void factionSystem::updateFactionListNames() {
    factionStringList.clear();
    for (const factionInfo& faction : factionList) factionStringList.add(faction.Name);
}

void factionSystem::updateFactionsList() {
    // The old count must be read before the names are rebuilt. Only the net change is reported: 3
    // stored names and 5 factions log 2 added, while one removed and one added log no change.
    const int countBefore = factionStringList.count();
    updateFactionListNames();
    const int change = factionStringList.count() - countBefore;
    if (change < 0)
        Log::info("{} factions were removed", -change);
    else if (change > 0)
        Log::info("{} factions were added", change);
    else
        Log::info("No factions were added or removed");

    if (factionList.count() > 1) {
        Log::info("Checking for factions removed");
        for (factionInfo& faction : factionList) {
            // Goes backwards so that erasing an entry does not skip the next one.
            for (int index = faction.relationWithFactions.count() - 1; index >= 0; --index) {
                const std::string name = faction.relationWithFactions[index].factionName;
                if (checkIfFactionExists(name)) continue;
                Log::info("faction {} was removed, removing relation with {}", name, faction.Name);
                faction.relationWithFactions.erase(faction.relationWithFactions.begin() + index);
            }
        }
    }

    Log::info("Updating factions relations index");
    for (factionInfo& faction : factionList) {
        for (relationInfo& relation : faction.relationWithFactions) {
            const int index = getFactionIndex(relation.factionName);
            // Indices are only ever lowered, which is how a removal shifts them: with A, B, C and
            // B removed, the entry for C goes from 2 to 1.
            if (index < 0 || index >= relation.factionIndex) continue;
            relation.factionIndex = index;
            Log::info("Updating faction {} relation index on faction {} with index {}", faction.Name,
                      relation.factionName, index);
        }
    }

    Log::info("Updating relations with new factions added");
    // Runs after the stale entries are gone and compares each ordered pair, so a new faction gets
    // entries toward the others and they toward it. A faction's own name counts as contained,
    // which keeps it out of its own list.
    for (int own = 0; own < factionList.count(); ++own) {
        for (int other = 0; other < factionList.count(); ++other) {
            if (factionContainsRelation(own, factionList[other].Name)) continue;
            relationInfo relation;
            relation.factionName = factionList[other].Name;
            relation.factionIndex = other;
            // New pairs start as friends until someone sets them otherwise; left unlisted, they
            // would count as enemies.
            relation.relation = relationType::friend_;
            factionList[own].relationWithFactions.add(relation);
            Log::info("New relation to configure on {} and {} has been added", factionList[own].Name,
                      factionList[other].Name);
        }
    }
    updateComponent();
}

void factionSystem::updateComponent() {
    // Called after each set-up edit, so that the scene is marked as changed.
    VLM_Utils::updateDirtyScene("Update Faction System values", Ref(object()));
}

}  // namespace Velmora
