#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// Rewards a dodge timed perfectly: every character (or one given) is slowed through a named character state for a
/// while, the player's own animations optionally a little and for less long, with events at the start and the end.
/// The time scale stays as it is.
class perfectDodgeSystem : public engine::Component {
public:
    bool perfectDogdeEnabled = true;
    std::string characterStateAffectedName = "Character Slow Down Velocity";
    float slowDownSpeedOnCharacters = 0.2f;  ///< The state's amount.
    float slowDownSpeedDurationOnCharacters = 4;  ///< Seconds; also the length of the period.
    bool activateSlowDownOnMainPlayer = false;
    float slowDownSpeedOnPlayer = 0.8f;  ///< The player's animation speed meanwhile.
    float slowDownSpeedDurationOnPlayer = 2;  ///< Seconds.
    bool useCoolDown = false;
    float coolDownAmount = 0;  ///< Seconds.
    bool showDebugPrint = false;
    bool perfectDodgeActive = false;  ///< The period runs.
    bool useEventsOnStateChange = false;
    CallbackList<> eventOnPerfectDodgeEnabled;
    CallbackList<> eventOnPerfectDodgeDisabled;
    Ref<playerController> mainPlayerController;
    List<Ref<playerComponentsManager>> AIPlayerControllerList;  ///< The characters slowed.
    float lastTimePerfectDodgeActive = 0;
    bool checkingSingleCharacterActive = false;

    void activatePerfectDodge();
    void activatePerfectDodgeToCharacter(Ref<SceneObject> newCharacter);
    void stopActivatePerfectDodgeCoroutine();
    void checkEventsOnStateChange(bool state);

private:
    void checkState();
    Routine runPeriod();

    RoutineHandle periodCoroutine;
};

}  // namespace Velmora
