#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A trigger volume that tests something about the character standing in it and fires a "complete" or a "not
/// complete" list: on entering, when the character's condition system asks, or on every physics step inside.
class VLMConditionInfo : public engine::Component {
public:
    bool conditionCheckEnabled = false;  ///< The switch of contacts.
    bool searchPlayerOnSceneIfNotAssigned = false;
    LayerMask layermaskToCheck;  ///< Only objects on these layers count as contacts.
    bool checkConditionCompleteOnTriggerEnterEnabled = true;
    bool checkConditionOnCoroutine = false;  ///< Test on every physics step inside, instead of once on entering.
    bool stopCoroutineOnConditionComplete = false;
    bool stopCoroutineOnConditionNotComplete = false;
    CallbackList<> eventOnConditionComplete;
    CallbackList<> eventOnConditionNotComplete;
    bool useEventOnTriggerEnter = false;
    CallbackList<> eventOnTriggerEnter;
    bool useEventOnTriggerExit = false;
    CallbackList<> eventOnTriggerExit;
    bool showDebugPrint = false;
    bool checkConditionPaused = false;  ///< Contacts are ignored while set.

    Ref<SceneObject> currentPlayer;
    bool playerAssignedProperly = false;
    bool coroutineUpdateInProcess = false;
    RoutineHandle conditionCoroutine;

    virtual void setCurrentPlayer(Ref<SceneObject> newPlayer);
    virtual void checkIfConditionComplete() {}
    virtual void checkFunctionOnTriggerExit();
    virtual void checkConditionOnUpdateState() {}

    void findPlayerOnScene();
    bool checkIfPlayerAssigned();
    void setConditionResult(bool state);
    void stopUpdateCoroutine();
    void setCheckConditionPausedState(bool state);
    void checkTriggerInfo(Ref<engine::Collider> collider, bool isEnter);

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// The hub of the character being tested, or null.
    Ref<playerComponentsManager> currentHub() const;
    /// For the per-step tests: with `reportChangesOnly`, complete once while `result` stays true and not complete once
    /// while it stays false; otherwise complete on every step on which it is true.
    void reportOnStep(bool result, bool reportChangesOnly, bool& completeReported, bool& notCompleteReported);

private:
    Routine checkOnEveryPhysicsStep();
};

}  // namespace Velmora
