#pragma once

#include "engine/Animation/NameId.h"
#include "engine/Core/Asset.h"

namespace engine {

class Animator;

/// Where a state of an animator stands. All zero when there is no such state.
struct StateInfo {
    int name = 0;  ///< As a `nameId`.
    int fullName = 0;  ///< The `nameId` of "Layer.State".
    int tag = 0;
    float normalizedTime = 0;  ///< The whole part counts the rounds; it also runs past 1 in a state that does not loop.
    float length = 0;  ///< Seconds of one round at the state's speed.
    float speed = 0;
    bool loops = false;

    bool is(NameId state) const { return state.value == name || state.value == fullName; }
    bool hasTag(NameId wanted) const { return wanted.value == tag; }
};

/// Code that a graph attaches to a state. Every animator works with a copy of its own.
class StateBehaviour : public Asset {
public:
    virtual void onStateEnter(Animator&, const StateInfo&, int /*layer*/) {}
    /// In every advance after the one that entered the state, for as long as it has any weight.
    virtual void onStateUpdate(Animator&, const StateInfo&, int /*layer*/) {}
    /// When the state has faded out, or is cut off.
    virtual void onStateExit(Animator&, const StateInfo&, int /*layer*/) {}
};

}  // namespace engine
