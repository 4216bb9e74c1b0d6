/*
 * Components and a plain class whose members scripts can read, set and call by name. They count
 * what reaches them, such as key presses, pauses and injected objects, so that a test can tell
 * from a number whether a step took effect.
 */
#pragma once

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"

namespace specimens {

class Stopwatch : public engine::Component {
public:
    float elapsed = 0;
    List<int> laps;
    int presses = 0;
    int pauses = 0;

    void complain() { engine::Log::error("The spring is broken"); }
    int twice(int number) const { return number * 2; }

protected:
    void onUpdate() override {
        elapsed += engine::Time::delta();
        // Each test adds 0 or 1, so Space and A pressed in the same frame count as two.
        presses += engine::Input::wasPressed(engine::Key::Space) + engine::Input::wasPressed(engine::PadButton::A);
    }
    // A pause and its end cancel out, so 0 means that the two are balanced.
    void onApplicationPause(bool paused) override { pauses += paused ? 1 : -1; }
};

struct Purse {
    int coins = 0;

    void add(int more) { coins += more; }
    static int largestCoin() { return 50; }
};

class Shopper : public engine::Component {
public:
    void Construct(Shared<Purse> purse) { purse->add(1); }
};

/// Looks round with the mouse, lagging behind it as a game's camera does.
class Swivel : public engine::Component {
public:
    float sensitivity = 1;

protected:
    void onUpdate() override {
        goal += Vec3(-engine::Input::axis("Mouse Y"), engine::Input::axis("Mouse X"), 0) * sensitivity;
        // Each frame closes 30% of the gap, whatever the frame's duration: after ten frames about
        // 3% is left.
        angles = lerp(angles, goal, 0.3f);
        transform().setEulerAngles(angles);
    }

private:
    Vec3 goal;
    Vec3 angles;
};

}  // namespace specimens
