#pragma once

#include "engine/Scene/Scene.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora::testing {

/// Writes down the reports that a melee trigger sends its owner, and the pushes that reach a character.
class hitReportListener : public engine::Component {
public:
    // The three lists keep the order of arrival and are not cleared here, so they cover the
    // component's whole life.
    List<int> damageReports;
    List<std::string> contactReports;
    List<Vec3> pushes;

    void setDamageDetectedOnTriggerById(int id) { damageReports.add(id); }
    // A report without an object is still written down, as "nothing", so the number of entries
    // equals the number of reports.
    void setNoDamageDetectedOnTriggerById(Ref<SceneObject> touched) {
        contactReports.add(touched ? touched->name() : "nothing");
    }
    void pushCharacter(Vec3 direction) { pushes.add(direction); }
};

/// A target that also notes who hurt it last.
class attackedTarget : public hitTarget {
public:
    // Null until the first hit, then replaced by each later one, even when that hit names no
    // attacker.
    Ref<SceneObject> lastAttacker;

    void setDamageWithHealthManagement(float damageAmount, Vec3 fromDirection, Vec3 damagePos,
                                       Ref<SceneObject> attacker, Ref<SceneObject> projectile, bool damageConstant,
                                       bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override {
        // The attacker is noted first and the whole call is then passed on unchanged, so whatever
        // hitTarget does with a hit still happens.
        lastAttacker = attacker;
        hitTarget::setDamageWithHealthManagement(damageAmount, fromDirection, damagePos, attacker, projectile,
                                                 damageConstant, searchClosestWeakSpot, ignoreShield,
                                                 ignoreDamageInScreen, damageCanBeBlocked,
                                                 canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
    }
};

/// A target that a push counts as a vehicle.
class vehicleTarget : public attackedTarget {
public:
    bool isVehicleWithHealthManagement() override { return true; }
};

/// A fighter's health as the block and the heals see it.
class guardedHealth : public hitTarget {
public:
    bool blockOn = false;
    // Starts at -1, as blockNumber does, so a test can tell a value that was never set from one
    // set to zero.
    float protection = -1;
    int blockNumber = -1;
    bool rangeUsed = false;
    float rangeAngle = 0;
    bool parryIgnored = false;
    float healed = 0;
    // Set by the test as the answer to the maximum-health question; heals do not change it.
    bool atMost = false;

    void setBlockDamageActiveState(bool state) override { blockOn = state; }
    void setBlockDamageProtectionAmount(float amount) override { protection = amount; }
    void setBlockDamageRangleAngleState(bool use, float angle) override {
        rangeUsed = use;
        rangeAngle = angle;
    }
    void setHitReactionBlockIDValue(int id) override { blockNumber = id; }
    void setIgnoreParryActiveState(bool state) override { parryIgnored = state; }
    bool checkIfMaxHealthWithHealthManagement() override { return atMost; }
    // Adds up over several heals, without any limit from atMost.
    void setHealWithHealthManagement(float amount) override { healed += amount; }
};

}  // namespace Velmora::testing
