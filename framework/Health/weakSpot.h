#pragma once

#include "engine/Scene/Vocabulary.h"

namespace Velmora {

/// One zone of a character's body that changes the damage landing on it: a multiplier, a one-shot kill, a pool of its
/// own, critical hits and armour wear. `health` keeps them as `health::weakSpot`; the damage receiver base hands the
/// list out, so the record lives outside both.
struct weakSpot {
    std::string name;  ///< Also the armour category link and what name queries compare.
    Ref<Transform> spotTransform;  ///< The zone's bone or collider; without one the zone sits at its owner.
    float damageMultiplier = 0;  ///< Humans only: on non-human bodies the body-part receiver carries it.
    bool killedWithOneShoot = false;
    bool needMinValueToBeKilled = false;
    float minValueToBeKilled = 0;
    Color weakSpotColor;  ///< The scanner's marker.
    bool sendFunctionWhenDamage = false;
    bool sendFunctionWhenDie = false;
    CallbackList<> damageFunction;

    bool useHealthAmountOnSpot = false;
    float healhtAmountOnSpot = 0;
    bool killCharacterOnEmtpyHealthAmountOnSpot = false;
    CallbackList<> eventOnEmtpyHealthAmountOnSpot;
    bool healthAmountOnSpotEmpty = false;

    bool useCriticalDamageSpot = false;
    Vec2 criticalDamageProbability;  ///< A roll from 0 to 100 strictly between the two is critical.
    float damageMultiplierOnCritical = 0;  ///< Used when above 0.
    bool killTargetOnCritical = false;
    bool removeAllHealthAmountOnSpotOnCritical = false;

    Ref<Transform> transformToAttachWeapons;  ///< Where arrows and knives that stick into the zone are parented.
    bool useBoneTransformToAttachWeapons = false;

    bool sendValueToArmorClothSystemOnDamage = false;
    std::string armorClothCategoryName;
    float damageMultiplierOnArmorClothPiece = 1;  ///< Durability lost per damage point.
};

}  // namespace Velmora
