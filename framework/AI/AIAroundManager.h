#pragma once

#include "framework/Framework.h"

namespace Velmora {

class findObjectivesSystem;

/// Lets the AI characters that fight this character attack it one at a time. Put it on the character that they
/// attack and bind its remote events "Add Character Around" and "Remove Character Around" to `addCharacterAround`
/// and `removeCharacterAround`; an AI whose decision loop has `addAndRemoveEnemyAroundToDetectedPlayers` announces
/// itself there. While two or more are around, one chosen at random may attack and the others hold back, and every
/// `timeToAssignAttackToNextAI` seconds another one gets its turn.
class AIAroundManager : public engine::Component {
public:
    bool AIManagerEnabled = true;  ///< Adding and removing do nothing while off.
    bool onlyStoreAIAndIgnoreToSetStates = false;  ///< Keep the list only; never change what the AIs do.
    float timeToAssignAttackToNextAI = 0;  ///< Seconds between two choices of the attacker.
    bool pauseAttacksOnAllAIAround = false;  ///< The chosen one holds back too: nobody attacks while two are around.
    bool useRandomWalkEnabled = false;  ///< Those who hold back walk about at random.
    bool useDynamicObstacleDetection = false;  ///< Switch on the obstacle avoidance of every AI around.
    float minObstacleRotation = 45;  ///< Degrees, written into each AI's navigation.
    float mediumObstacleRotation = 65;
    float maximumObstacleRotation = 85;
    bool useEventsOnTargetsChange = false;
    CallbackList<> eventOnTargetsDetected;  ///< An AI was added.
    CallbackList<> eventOnTargetsRemoved;  ///< The list became empty.
    bool useEventOnFirstTargetDetected = false;
    CallbackList<> eventOnFirstTargetDetected;
    bool useEventOnLastTargetRemoved = false;
    CallbackList<> eventOnLastTargetRemoved;
    bool showDebugPrint = false;

    // State
    List<Ref<Transform>> charactersAround;
    /// Parallel to `charactersAround`: each one's decision loop, unset for a character without one.
    List<Ref<findObjectivesSystem>> findObjectivesSystemList;
    int currentTargetsAmount = 0;
    bool AIManagerActive = false;  ///< The attacker is being chosen.
    int lastAIAttackAssignedIndex = -1;  ///< -1 for none.
    float lastTimeAttackStateAssigned = 0;  ///< Game seconds of the last choice; 0 after a reset.

    void addCharacterAround(Ref<Transform> newCharacter);
    void removeCharacterAround(Ref<Transform> newCharacter);
    const List<Ref<Transform>>& getCharactersAround() const { return charactersAround; }
    void stopUpdateCoroutine();

private:
    Routine chooseAttackers();
    void chooseNextAttacker();
    int drawAttackerIndex();
    void dropEmptyEntries();
    void dropDeadCharacters();
    /// Stops choosing once one or none is left; the one left may attack again.
    void checkIfStillActive();
    void holdBack(findObjectivesSystem& loop);
    void setAvoidanceOn(findObjectivesSystem& loop);
    void fireListEmptied();

    RoutineHandle choosing;
};

}  // namespace Velmora
