#pragma once

#include "engine/Animation/Animator.h"

namespace engine {

/// Notes the clip events that it gets, and fills in the IK pass as a test tells it.
class Performer : public Component {
public:
    std::string heard;
    float glow = 0;
    Color tint;
    std::function<void(IkPass&)> pose;
    std::function<void()> onBegin;
    std::function<void()> onLoudness;

    float loudness() const { return heldLoudness; }
    /// Runs `onLoudness`, as a setter may do anything.
    void setLoudness(float value) {
        heldLoudness = value;
        if (onLoudness) onLoudness();
    }

protected:
    void onAnimatorIk(int) override {
        if (pose) pose(getComponent<Animator>()->ik());
    }

private:
    void Begin() {
        heard += "[";
        if (onBegin) onBegin();
    }
    void End() { heard += "]"; }
    void Say(const std::string& word) { heard += word; }
    void Count(int number) { heard.append(number, '*'); }

    float heldLoudness = 0;
};

/// Takes over the root motion and only adds it up.
class Odometer : public Component {
public:
    Vec3 total;

protected:
    void onAnimationMove() override { total += getComponent<Animator>()->deltaPosition(); }
};

/// Takes over the root motion and puts the object where the animator says that it now stands, as a character
/// controller does.
class RootFollower : public Component {
protected:
    void onAnimationMove() override {
        const Animator& animator = *getComponent<Animator>();
        transform().setPosition(animator.rootPosition());
        transform().setRotation(animator.rootRotation());
    }
};

/// Tells its object's `Performer` how many updates each stay in the state had.
class StayCounter : public StateBehaviour {
public:
    std::string label;

    void onStateEnter(Animator&, const StateInfo&, int) override { updates = 0; }
    void onStateUpdate(Animator&, const StateInfo&, int) override { ++updates; }
    void onStateExit(Animator& animator, const StateInfo&, int) override {
        animator.getComponent<Performer>()->heard += label + std::to_string(updates);
    }

private:
    int updates = 0;
};

}  // namespace engine
