#pragma once

#include "engine/Vehicles/VehicleInputSetter.h"

namespace engine {

class AudioClip;
class Rigidbody;
class VehicleInput;
class VehicleWheel;

enum class DrivenWheels { Front, Rear, All };

/// The motor and an automatic gearbox, described by what they achieve, so that the mass does not matter.
struct Drivetrain {
    DrivenWheels driven = DrivenWheels::All;
    float acceleration = 8;  ///< Metres a second squared from a standstill; it fades towards the top speed.
    float topSpeed = 28;  ///< Metres a second.
    float reverseSpeed = 9;
    float coastDeceleration = 1.5f;  ///< With no pedal down.
    int gears = 4;
};

struct Suspension {
    float travel = 0.3f;  ///< Metres from fully compressed to hanging free.
    float frequency = 1.7f;  ///< Bounces a second: 1.2 wallows, 2.5 is a racing car.
    float damping = 0.5f;  ///< 1 does not bounce at all.
    float lean = 0.4f;  ///< How much the body leans in bends and dips when it brakes, 0 to 1.
};

/// A car: drives, steers and brakes the `VehicleWheel`s below it as its `VehicleInput` says. It needs a `Rigidbody` and
/// a collider that clears the ground. Wheels ahead of the middle steer; those behind take the hand brake.
class VehicleBody : public Component {
public:
    Drivetrain drivetrain;
    Suspension suspension;
    float brakeDeceleration = 14;  ///< Metres a second squared.
    float grip = 1.6f;  ///< The sideways acceleration that the tyres hold, in g.
    float handBrakeGrip = 0.45f;  ///< The part of it that the rear tyres keep under the hand brake.
    float steerAngle = 35;  ///< Degrees at walking pace. At speed it is no more than the tyres can follow.
    float steerTime = 0.22f;  ///< Seconds from straight to full lock.
    /// Degrees a second at most by which full lock turns the car, once it goes fast enough for that to be less than
    /// the tyres allow: a key held for a moment in a street then turns it by a little, not round into a shop front.
    /// 0 leaves it to the tyres.
    float turnRate = 0;
    float stability = 3;  ///< How firmly a slide is straightened out; 0 lets the car spin.
    float rightingDelay = 2;  ///< Seconds that a driven car lies overturned before it rolls back; 0 never does.
    float viewScale = 1;  ///< Multiplies the distances of a `VehicleCamera` that follows it: more for a big vehicle.
    List<Shared<AudioClip>> crashSounds;
    Ref<SceneObject> whileDriven;  ///< Optional. Switched on only with a driver: the figure at the wheel, the exhaust.

    /// Metres a second along its own forward axis; negative backwards.
    float speed() const;
    /// From 1; -1 is reverse.
    int gear() const { return currentGear; }
    /// 0 at idle, 1 at the limit.
    float revs() const { return motorRevs; }
    /// How hard the motor works, 0 to 1.
    float throttle() const { return std::abs(drive); }
    bool hasDriver() const;
    int groundedWheelCount() const;
    const List<Ref<VehicleWheel>>& wheels() const { return ownWheels; }

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;

private:
    /// Along the vehicle's axes, in metres.
    Vec3 placeOf(const VehicleWheel& wheel) const;
    void measureWheels();
    void tuneWheel(VehicleWheel& wheel) const;
    bool isFront(const VehicleWheel& wheel) const;
    bool isDriven(const VehicleWheel& wheel) const;
    void steer(float wanted);
    void workPedals(const VehicleControls& controls);
    float motorForce(const VehicleWheel& wheel) const;
    void pullHandBrake(VehicleWheel& wheel, float amount) const;
    void shiftGears();
    void straightenSlide(float handBrake);
    bool standsOnOneEnd() const;
    void keepLevel();
    void slideOffWhenBeached(const VehicleControls& controls);
    void rightWhenOverturned();

    Ref<Rigidbody> body;
    Ref<VehicleInput> input;
    List<Ref<VehicleWheel>> ownWheels;
    Vec3 wheelsMiddle;
    float wheelBase = 1;
    float steering = 0;
    float drive = 0;  ///< -1 to 1.
    float motorRevs = 0;
    int currentGear = 1;
    float overturnedTime = 0;
    float beachedTime = 0;  ///< Seconds at rest with no wheel on the ground.
};

}  // namespace engine
