/*
 * Maps state names to places in `States` once at creation, then in each update looks up the active
 * name and writes that state's values to the animator. Without a match it writes the default
 * state, if that is enabled.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectStateAnimator.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void StateParameter::Evaluate(Animator&) const {}

void FloatParameter::Evaluate(Animator& animator) const {
    const float current = animator.getFloat(name);
    // Covers a share of what is left: from 0 to 10 at 0.25 it gives 2.5, then 4.375.
    animator.setFloat(name, current + (Value - current) * clamp01(Lerp));
}

void BoolParameter::Evaluate(Animator& animator) const {
    animator.setBool(name, Value);
}

void IntParameter::Evaluate(Animator& animator) const {
    animator.setInt(name, Value);
}

void ObjectStateAnimator::State::Evaluate(Animator& animator) const {
    for (const FloatParameter& parameter : Floats) parameter.Evaluate(animator);
    for (const BoolParameter& parameter : Booleans) parameter.Evaluate(animator);
    for (const IntParameter& parameter : Integers) parameter.Evaluate(animator);
}

void ObjectStateAnimator::onCreate() {
    animator = getComponent<Animator>();
    // `emplace` keeps the first of two states with the same name.
    for (int index = 0; index < States.count(); ++index) statesByName.emplace(States[index].name, index);
}

const ObjectStateAnimator::State* ObjectStateAnimator::find(const std::string& name) const {
    const auto entry = statesByName.find(name);
    // Checked again because `States` is public and may have shrunk since the map was built.
    return entry == statesByName.end() || !States.hasIndex(entry->second) ? nullptr : &States[entry->second];
}

void ObjectStateAnimator::onUpdate() {
    if (const State* state = activeState.empty() ? nullptr : find(activeState))
        state->Evaluate(*animator);
    else if (UseDefaultState)
        Default.Evaluate(*animator);
}

}  // namespace Fundamentals
