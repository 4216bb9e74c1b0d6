#pragma once

#include "framework/EventSystem/eventParameters.h"

namespace Velmora {

class findObjectivesSystem;

/// The view zone of an AI: placed on a trigger collider in front of the character, it hands whoever enters to the
/// AI's decision loop as a suspect to look at, and cancels that look when it leaves. The decision loop switches it
/// off while the AI has spotted a target.
class AIViewTriggerSystem : public engine::Component {
public:
    bool checkTriggerEnabled = true;  ///< The switch of both directions.
    // Whether it reacts to what enters and to what leaves. Content sets them as `onTriggerEnter` and
    // `onTriggerExit`, through the setters, since the trigger hooks have those names.
    bool reactsOnTriggerEnter = false;
    bool reactsOnTriggerExit = false;
    void setOnTriggerEnter(bool state) { reactsOnTriggerEnter = state; }
    void setOnTriggerExit(bool state) { reactsOnTriggerExit = state; }
    bool getOnTriggerEnter() const { return reactsOnTriggerEnter; }
    bool getOnTriggerExit() const { return reactsOnTriggerExit; }

    bool useEvents = false;
    CallbackList<> onTriggerEnterEvent;
    CallbackList<> onTriggerExitEvent;
    bool useOnTriggerEnterEventWithObject = false;
    eventParameters::eventToCallWithGameObject onTriggerEnterEventWithObject;  ///< Gets what entered.
    bool useOnTriggerExitEventWithObject = false;
    eventParameters::eventToCallWithGameObject onTriggerExitEventWithObject;  ///< Gets what left.

    Ref<findObjectivesSystem> mainFindObjectivesSystem;

    void checkTrigger(Ref<engine::Collider> col, bool isEnter);
    void setCheckTriggerEnabledState(bool state);
    void callEvent(CallbackList<>& eventToCall);
    void callEventWithObject(eventParameters::eventToCallWithGameObject& eventToCall, Ref<SceneObject> objectToSend);

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace Velmora
