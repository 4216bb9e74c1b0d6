#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Speeds are metres a second.
struct PlayerMovementSettings {
    LayerMask GroundLayers = LayerMask::of(0);  ///< Not consulted: the ground test probes all layers.
    float AirSpeed = 6;  ///< The seconds for which the jump was held are added to it.
    float JumpForce = 5;  ///< The most metres that one frame of a jump rises.
    float JumpUpSpeed = 6.5f;
    float JumpTimeMin = 0.25f;  ///< The shortest hold that the jump button reports, in seconds.
    float JumpTimeMax = 0.5f;  ///< After this the button lets go by itself.
    float GravityDown = 2;  ///< How much the fall speed grows in each second in the air.
    float BaseGravity = 10;  ///< Presses the character to the ground.
    bool ApplyRootMotion = false;
    float ForwardSpeed = 4;
    float StrafeSpeed = 4;
    float SprintSpeed = 7;
    float CrouchForwardSpeed = 2.5f;
    float CrouchStrafeSpeed = 2.5f;
};

struct PlayerCrouchSettings {
    float CharacterHeightCrouching = 1.2f;
    Vec3 CharacterCenterCrouching{0, 0.6f, 0};
};

struct PlayerGrenadeSettings {
    Ref<SceneObject> GrenadePrefab;
    Ref<Transform> GrenadePosition;  ///< The grenade's pose in the hand.
    Ref<Transform> GrenadeArmParent;  ///< Carries it until it is thrown.
    /// Where the grenade leaves the hand, in the character's own space, standing and crouching: where the throwing
    /// animation has carried the hand when it lets go. The arc shown while a throw is aimed starts here, and so does
    /// the grenade's flight, wherever the hand then is.
    Vec3 ThrowFrom{-0.22f, 1.7f, 0.36f};
    Vec3 ThrowFromCrouching{-0.22f, 1.12f, 0.55f};
};

struct PlayerWeaponSettings {
    LayerMask shootingBarrierLayers;  ///< Not consulted.
    Ref<PlayerWeapon> CurrentWeapon;  ///< In the hands. Authored, its tag picks the starting slot.
    List<Ref<PlayerWeapon>> AllWeapons;  ///< The slots; an empty one is unset.
};

struct PlayerSettingsIK {
    Ref<Transform> LookAt;  ///< What the spine is turned to.
    Ref<Transform> Spine;
    Vec3 SpineRotation;  ///< Degrees that it is turned further while not aiming.
};

struct PlayerSounds {
    Ref<engine::AudioSource> AudioSource;
    Shared<engine::AudioClip> JumpSound;
    Shared<engine::AudioClip> LandSound;
    Shared<engine::AudioClip> ZoomInSound;
    Shared<engine::AudioClip> ZoomOutSound;
    Shared<engine::AudioClip> ChangeWeaponSound;
    Shared<engine::AudioClip> HitSound;

    /// Cuts off the sound before. A missing clip is a logged error.
    void PlaySound(Shared<engine::AudioClip> clip) const;
};

/// What the player's animator graph calls its parameters.
struct PlayerAnimationParameters {
    std::string verticalMovementFloat = "Forward";
    std::string horizontalMovementFloat = "Strafe";
    std::string runBool = "IsRun";
    std::string weaponInt = "WeaponMode";  ///< -1 unarmed, 0 armed.
    std::string changeWeaponTrigger = "ChangeWeapon";
    std::string aimingBool = "IsAiming";  ///< The spine follows the view.
    std::string reloadTrigger = "Reload";
    std::string jumpBool = "IsJumping";
    std::string groundedBool = "IsGrounded";
    std::string crouchBool = "IsCrouch";
    std::string standGrenadeTrigger = "StandGrenade";
    std::string standThrowGrenadeTrigger = "ThrowGrenade";
    std::string vehicleBool = "InVehicle";
    std::string dieTrigger = "Died";
    std::string IsHitAttack = "IsHitAttack";
    std::string HitAttack = "HitAttack";  ///< Which unarmed attack is played.
    std::string fireTrigger = "Fire";  ///< A shot has left the weapon.
    std::string scopeBool = "InScope";  ///< Aiming in the weapon's own view, over the shoulder or through it.
};

}  // namespace Brackwater
