#pragma once

#include "game/shooter/Framework/BaseBehaviour.h"

namespace Brackwater {

struct CheckPoint {
    Ref<Transform> point;
    float moveTime = 0;  ///< Seconds to fly to it.
};

/// Scenery that flies round its checkpoints for ever, turning towards the next at each.
class Helicopter : public BaseBehaviour {
public:
    Ref<Transform> rotor;
    Ref<engine::AudioSource> motorSound;
    List<CheckPoint> points;  ///< With fewer than two it stays where it is.
    float rotorSpeed = 440;  ///< Degrees a second.

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void advance();
    void fly();

    CheckPoint nextPoint;
    int nextPointIndex = 0;
};

}  // namespace Brackwater
