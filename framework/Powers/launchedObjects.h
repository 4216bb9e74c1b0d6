#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
struct Collision;
}

namespace Velmora {

/// A thrown or launched object for the time of its flight: its first solid hit on a damage receiver hurts it by the
/// object's speed, and the object and its thrower collide again.
class launchedObjects : public engine::Component {
public:
    bool checkCollisionsEnabled = true;  ///< Collisions are judged and the timer runs.
    bool removeComponentOnCollisionEnabled = true;  ///< Goes once its collision was handled.
    bool useCustomDamageAmount = false;
    float customDamageAmount = 0;  ///< A fixed damage instead of the speed.
    bool searchPlayerAsDamageAttacker = false;  ///< Without a thrower, the main player is the attacker.
    int damageTypeID = -1;
    int damageReactionID = -1;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    float timer = 0;  ///< Seconds until the thrower's collisions come back after a hit on something undamageable.
    Ref<SceneObject> currentPlayer;  ///< The thrower, the attacker of the damage.
    Ref<engine::Collider> currentPlayerCollider;  ///< Whose collisions with the object the thrower switched off.
    Ref<engine::Collider> mainCollider;  ///< The object's own.
    /// The body's speed as the step began: contacts come after the step that stopped it, whose speed is left.
    float speedBeforeStep = 0;

    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    void setCurrentPlayerAndCollider(Ref<SceneObject> player, Ref<engine::Collider> playerCollider) {
        currentPlayer = player;
        currentPlayerCollider = playerCollider;
    }
    void setIgnoreShieldState(bool state) { ignoreShield = state; }
    void setCanActivateReactionSystemTemporally(bool state) { canActivateReactionSystemTemporally = state; }
    void setCamageReactionID(int value) { damageReactionID = value; }
    void setCheckCollisionsEnabledState(bool state) { checkCollisionsEnabled = state; }
    /// The thrower and the object collide again; the component goes when it is set to.
    void activateCollision();

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Velmora
