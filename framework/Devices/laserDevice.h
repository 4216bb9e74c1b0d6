#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A laser emitter of the puzzles: its beam can be handed on through receivers, refraction cubes and a player's beam.
class laserDevice : public engine::Component {
public:
    enum class laserType { simple = 0, refraction = 1 };

    Ref<SceneObject> laserConnector;  ///< Holds the device's `laserConnector`, which carries the beam on.

    // Built with the laser puzzles.
    /// Marks the device's beam as assigned at its hit distance and ends a player's laser force field.
    void assignLaser();
};

/// Carries a device's beam on from where another beam handed it over.
class laserConnector : public engine::Component {
public:
    Ref<SceneObject> currentLaser;  ///< The device whose beam it carries.
    Ref<SceneObject> cubeRefractionLaser;  ///< The refraction cube it starts from.

    // Built with the laser puzzles.
    /// Copies the tint of `currentLaser`'s beam to its own.
    void setColor();
};

/// A target of the laser puzzles that accepts a beam of one colour.
class laserReceiver : public engine::Component {
public:
    Color colorNeeded;  ///< The beam colour it accepts.

    // Built with the laser puzzles.
    /// When the colour is `colorNeeded`, marks it connected and tells its linked object.
    void laserConnected(Color color);
};

/// A cube that turns a beam it receives.
class refractionCube : public engine::Component {
public:
    bool refractingLaser = false;  ///< A beam goes through it now.
    Ref<SceneObject> cubeLaserDeviceGameObject;  ///< Turned to the direction of the beam it sends on.
};

}  // namespace Velmora
