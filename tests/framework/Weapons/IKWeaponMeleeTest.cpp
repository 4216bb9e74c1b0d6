/*
 * Drives the rifle's bash against two targets and checks damage, push, remote events, timing and
 * cancellation. The constructor writes the same attack settings to the first-person and
 * third-person records, and both targets report the events they receive into one list, in order of
 * arrival. Some tests call the damage check directly, while others request the whole bash, where
 * the check comes at a moment set by the swing. The list, the hit counts and the crate's velocity
 * carry over from one bash to the next within a test, so later expectations build on earlier ones.
 */
#include "engine/Physics/Rigidbody.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "tests/framework/Projectiles/shootingRange.h"
#include "tests/framework/Weapons/RifleOnBiped.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::hitTarget;

/// The rifle with a bash that reaches 2 m and hurts within 0.6 m of where its ray lands, and two targets ahead: a
/// loose crate, and a shielded post beside it on a layer that takes no damage. Both hear remote events.
class IKWeaponMeleeTest : public RifleOnBipedTest {
protected:
    // This is a layer index: it places the post, and LayerMask::of turns it into the masks that
    // exclude or select that layer.
    static constexpr int shieldLayer = 9;

    // Default member initialisers run before this body, so third, crate and post already exist
    // when they are set up here.
    IKWeaponMeleeTest() {
        for (IKWeaponInfo* record : {&third, &*rifle->firstPersonWeaponInfo}) {
            record->useMeleeAttack = true;
            record->meleeAttackRaycastPosition = marker("Bash Ray", {0, 1.2f, 0.3f}, true);
            record->meleeAttackRaycastDistance = 2;
            record->meleeAttackRaycastRadius = 0.6f;
            record->meleeAttackDamageAmount = 5;
            record->damageTypeID = 3;
            record->applyMeleeAtackForce = true;
            record->meleeAttackForceAmount = 3;
            record->meleeAttackForceMode = ForceMode::Impulse;
            record->ignoreDamageValueOnLayer = true;
            record->layerToIgnoreDamage = LayerMask::of(shieldLayer);
            record->useRemoteEvent = true;
            record->remoteEventNameList = {"Struck"};
            record->useRemoteEventToEnableParryInteraction = true;
            record->remoteEventToEnableParryInteractionNameList = {"Parry"};
        }
        // Without gravity the velocity comes from the pushes alone. The mass of 2 tells a push
        // scaled by mass, 3 m/s, from a plain impulse of 3, which would give 1.5 m/s.
        crateBody = crate.object().addComponent<Rigidbody>([](Rigidbody& body) {
            body.setMass(2);
            body.setUseGravity(false);
        });
        post.object().setLayer(shieldLayer);
    }

    IKWeaponInfo& third = *rifle->thirdPersonWeaponInfo;
    List<std::string> heard;
    hitTarget& crate = target("Crate", {0, 1.2f, 1.5f});
    // The boxes are 0.4 m wide, so the crate's near face is at z = 1.5 - 0.2 = 1.3. The post
    // starts at x = 0.25 and z = 1.4: a ray along x = 0 misses it, yet it lies about 0.27 m from a
    // hit at (0, 1.2, 1.3), within the damage radius of 0.6 m.
    hitTarget& post = target("Post", {0.45f, 1.2f, 1.6f});
    Ref<Rigidbody> crateBody;

    hitTarget& target(const std::string& name, Vec3 position) {
        SceneObject& made = SceneObject::create(name);
        made.transform().setPosition(position);
        made.addComponent<BoxCollider>([](BoxCollider& shape) { shape.setSize({0.4f, 0.4f, 0.4f}); });
        made.addComponent<remoteEventSystem>([&](remoteEventSystem& events) {
            for (const char* eventName : {"Struck", "Parry"}) {
                remoteEventSystem::eventInfo entry;
                entry.Name = eventName;
                // The handler copies name, because the parameter refers to a temporary string that
                // is gone by the time an event fires; eventName points to a literal and stays
                // valid.
                entry.eventToActive.subscribe(hero.get(),
                                              [this, name, eventName] { heard.add(name + " " + eventName); });
                events.eventInfoList.add(std::move(entry));
            }
        });
        return made.addComponent<hitTarget>();
    }
};

TEST_F(IKWeaponMeleeTest, ABashHurtsPushesAndSignalsWhatIsNearTheHitButSparesTheIgnoredLayer) {
    drawAtOnce();
    rifle->checkMeleeAttackExternally();
    runFrames(2);
    EXPECT_EQ(rifle->hit.collider->object().name(), "Crate");
    EXPECT_EQ(crate.hitsTaken, 1);
    EXPECT_FLOAT_EQ(crate.damageTaken, 5);
    EXPECT_EQ(crate.lastDamageType, 3);
    EXPECT_EQ(post.hitsTaken, 0) << "Its layer takes no damage.";
    // The order matters: the crate is served before the post, and on each target the strike event
    // precedes the parry event. The post hears both although its layer spares it the damage.
    EXPECT_EQ(heard, (List<std::string>{"Crate Struck", "Crate Parry", "Post Struck", "Post Parry"}));
    // Pushed along the character's facing, not away from the hit: an impulse of 3 × mass.
    EXPECT_TRUE(isNear(crateBody->velocity(), {0, 0, 3}, 0.05f));

    // No damage amount: still a push and the events.
    heard.clear();
    third.meleeAttackDamageAmount = 0;
    third.remoteEventNameList = {};
    third.useRemoteEventToEnableParryInteraction = false;
    // With this check on, the events go only to objects on the chosen layer, so the crate is
    // pushed again but hears nothing. Its speed adds up to 3 + 3 = 6 m/s.
    third.checkObjectsToUseRemoteEventsOnDamage = true;
    third.layerToUseRemoteEventsOnDamage = LayerMask::of(shieldLayer);
    third.remoteEventNameList = {"Struck"};
    rifle->checkMeleeAttackExternally();
    runFrames(2);
    EXPECT_EQ(crate.hitsTaken, 1);
    EXPECT_EQ(heard, (List<std::string>{"Post Struck"})) << "Only the layer chosen for remote events.";
    EXPECT_TRUE(isNear(crateBody->velocity(), {0, 0, 6}, 0.1f));
}

TEST_F(IKWeaponMeleeTest, TheCapsuleFindsTheTargetFirstAndAnEmptyCapsuleCastsNoRay) {
    // A capsule of radius 0.3 m from the ray's origin 1.5 m ahead, which holds the crate; a plain ray of 0.3 m would
    // reach nothing.
    third.useCapsuleRaycast = true;
    // From z = 0.3 the ray would end at 0.6, short of the crate's face at 1.3, while the capsule
    // extends to 1.8.
    third.meleeAttackRaycastDistance = 0.3f;
    third.meleeAttackCapsuleDistance = 1.5f;
    drawAtOnce();
    rifle->checkMeleeAttackExternally();
    EXPECT_EQ(crate.hitsTaken, 1);
    ASSERT_TRUE(rifle->hit.collider);
    // The last hit is kept between attacks, so an unchanged point later is the evidence that no
    // new ray replaced it.
    const Vec3 lastHit = rifle->hit.point;

    crate.transform().setPosition({0, 1.2f, 4});
    // The post has to move as well: its side is only 0.25 m from the capsule's axis and would keep
    // the capsule from being empty.
    post.transform().setPosition({0.45f, 1.2f, 4});
    runFrames(2);
    rifle->checkMeleeAttackExternally();
    EXPECT_EQ(crate.hitsTaken, 1);
    EXPECT_TRUE(isNear(rifle->hit.point, lastHit)) << "No ray was cast.";
}

TEST_F(IKWeaponMeleeTest, AFirstPersonBashSwingsToItsPoseStrikesOnceAndComesBack) {
    useFirstPerson();
    IKWeaponInfo& first = *rifle->firstPersonWeaponInfo;
    first.meleeAttackPosition = pose("First Bash", {0.2f, 1.3f, 0.6f});
    // A speed of 10 means a swing of 1 / 10 = 0.1 s. Out, hold and back therefore end at 0.1, 0.3
    // and 0.4 s, and the checks below fall at 0.12, 0.27 and 0.47 s.
    first.meleeAttackStartMovementSpeed = 10;
    first.meleeAttackEndMovementSpeed = 10;
    first.meleeAttackEndDelay = 0.2f;
    weapons.mainCameraTransform = marker("Eye", {0, 1.2f, 0.3f}, true);
    drawInFirstPerson();

    rifle->walkOrMeleeAttackWeaponPosition();
    EXPECT_TRUE(rifle->isMeleeAtacking());
    run(0.05s);
    rifle->walkOrMeleeAttackWeaponPosition();  // Ignored while the bash runs.
    run(0.07s);
    EXPECT_TRUE(weaponAt(*first.meleeAttackPosition));
    EXPECT_EQ(crate.hitsTaken, 1);
    run(0.15s);
    EXPECT_EQ(crate.hitsTaken, 1) << "One damage check per bash.";
    EXPECT_TRUE(weaponAt(*first.meleeAttackPosition)) << "Held for 0.2 s.";
    run(0.2s);
    EXPECT_FALSE(rifle->isMeleeAtacking());
    EXPECT_TRUE(weaponAt(*first.walkPosition));

    // Aimed, there is no bash; a shot cuts one short, and the impact never comes.
    rifle->aiming = true;
    rifle->walkOrMeleeAttackWeaponPosition();
    EXPECT_FALSE(rifle->isMeleeAtacking());
    rifle->aiming = false;
    rifle->walkOrMeleeAttackWeaponPosition();
    runFrames(2);
    first.walkRecoilPosition = pose("First Walk Recoil", {0.25f, 1.45f, 0.3f});
    // The shot comes two frames into a new swing, before the weapon reaches its pose. The 0.5 s
    // that follow are longer than a whole bash of 0.4 s, so a surviving damage check would show in
    // the count.
    rifle->startRecoil(false);
    EXPECT_FALSE(rifle->isMeleeAtacking());
    run(0.5s);
    EXPECT_EQ(crate.hitsTaken, 1);
}

TEST_F(IKWeaponMeleeTest, AThirdPersonRequestWithoutAnActionDoesNothing) {
    drawAtOnce();
    const Vec3 carried = weaponTransform().localPosition();
    // The bash is enabled in the third-person record, but no action is set up for it, so the
    // request must leave the flag, the pose and the crate untouched.
    rifle->walkOrMeleeAttackWeaponPosition();
    run(0.3s);
    EXPECT_FALSE(rifle->isMeleeAtacking());
    EXPECT_TRUE(isNear(weaponTransform().localPosition(), carried));
    EXPECT_EQ(crate.hitsTaken, 0);
}

}  // namespace
}  // namespace Velmora
