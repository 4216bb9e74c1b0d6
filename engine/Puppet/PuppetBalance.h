#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Puppet;

enum class BalanceState {
    Standing,  ///< The normal state: pinned to the animation.
    Fallen,  ///< Knocked over or dead. The character object follows the body.
    GettingUp,
};

/// What is seen of a standing puppet.
enum class StandingMode {
    Mapped,  ///< The simulated body whenever there is one, so that even a brush shows.
    Unmapped,  ///< The pure animation, until something really pushes the body.
};

/// Lets a puppet lose its balance when it is hit hard, fall, and get up again where it lies.
/// It goes on the puppet's object or below it.
class PuppetBalance : public Component {
public:
    StandingMode normalMode = StandingMode::Mapped;
    float knockOutSpeed = 1.5f;  ///< A blow fells it when it could give the whole body this many metres a second.
    float knockOutDistance = 0.5f;  ///< So does dragging the trunk this many metres from its animated place.
    float fallenMuscleWeight = 0.15f;  ///< What is left of the muscles while it lies there alive.

    bool canGetUp = true;
    float getUpDelay = 1;  ///< The least seconds between falling and getting up.
    float maxGetUpSpeed = 0.5f;  ///< Metres a second that the hips must have slowed to.
    float blendTime = 0.5f;  ///< Seconds from the pose that it lay in to the animation.
    float getUpTime = 1.5f;  ///< Seconds until it counts as standing.
    /// Seconds after it stands again in which blows and drags do not fell it, nor while it gets up: a heavy body,
    /// felled by every few shots, would otherwise never be on its feet for long.
    float steadyAfterRising = 0;
    /// States of the animator's first layer; without them it blends straight into whatever plays.
    std::string getUpProneState = "GetUpProne";  ///< Starts face down, with the head towards +z.
    std::string getUpSupineState = "GetUpSupine";  ///< Starts face up, with the feet towards +z.

    CallbackList<> onLoseBalance;
    CallbackList<> onGetUp;  ///< It begins to get up.
    CallbackList<> onRegainBalance;

    BalanceState state() const { return current; }
    bool isStanding() const { return current == BalanceState::Standing; }
    void loseBalance();
    /// For `seconds` of game time, blows and drags do not fell it, as in a leap that it is committed to. Being made to
    /// fall, by `loseBalance` or by death, still does.
    void holdFooting(float seconds);
    bool isFootingHeld() const;
    /// For `seconds` of game time, blows and drags do not fell it, but anything that would fell a body that stands
    /// (a critical shot, `loseBalance`, death) still does: for a body held off by a solid that is not to knock it down.
    void bearShoves(float seconds);
    /// For a blow struck at it, as by a shot or a blast, before the step that it lands in: the blows of the next few
    /// steps fell it as they would one that bears no shoves, so that a hard shot still knocks down a body held off.
    void takeStrike();

    int executionOrder() const override { return 101; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Puppet;

    void enter(BalanceState next);
    /// `blow` is what the last step gave the whole body, in metres a second.
    void takeBlow(Vec3 blow);
    /// The share of the puppet's muscle weight that is left.
    float muscleShare() const;
    void update();
    Vec3 groundBelowBody() const;
    void updateFallen();
    bool isReadyToGetUp() const;
    void getUp();

    Ref<Puppet> puppet;
    BalanceState current = BalanceState::Standing;
    float timeInState = 0;
    float timeAtRest = 0;  ///< Seconds that it has lain still, alive.
    Vec3 recentBlows;  ///< Their fading sum.
    float footingHeldUntil = 0;  ///< Game seconds.
    float shovesBorneUntil = 0;  ///< Game seconds.
    float strikeCountsUntil = 0;  ///< Game seconds.
};

}  // namespace engine
