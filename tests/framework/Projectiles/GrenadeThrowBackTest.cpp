/*
 * Checks the offer that lets a character throw back a grenade lying near it. Making the offer
 * looks up the character's throw ability, adds one spare grenade to its inventory source and shows
 * a hint, and withdrawing it undoes both. A withdrawal without a confirmed throw also cancels the
 * ability press, while a confirmation lets the press go on. The last test confirms a throw on a
 * real projectile and checks that it can be launched anew.
 */
#include "engine/Physics/Physics.h"
#include "framework/AbilitiesSystem/abilityInfo.h"
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"
#include "framework/Inventory/getObjectFromInventorySystem.h"
#include "framework/Others/showMessageOnHUDSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Projectiles/addGrenadeToThrowAwayFromCharacter.h"
#include "framework/Projectiles/projectileSystem.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora {
namespace {

using namespace engine;

class GrenadeThrowBackTest : public testing::ShootingRange {};

TEST_F(GrenadeThrowBackTest, ACharacterWithoutAThrowAbilityIsOfferedNothing) {
    // The shooter has no throw ability set up, so the offer finds no inventory source to add to.
    // It still remembers the character, and both calls must cope with the gap.
    SceneObject& grenadeObject = SceneObject::create("Grenade");
    addGrenadeToThrowAwayFromCharacter& offer = grenadeObject.addComponent<addGrenadeToThrowAwayFromCharacter>();
    offer.addGrenadeToCharacterSystem(shooter);
    EXPECT_EQ(offer.currentPlayer, shooter);
    offer.removeGrenadeToCharacterSystem();  // The chain is missing: nothing to take back.

    offer.checkGrenadeOnCharacterEnabled = false;
    // The earlier offer left the shooter in this field. It is cleared by hand so that the check
    // below can tell a refused offer from a leftover.
    offer.currentPlayer = nullptr;
    offer.addGrenadeToCharacterSystem(shooter);
    EXPECT_EQ(offer.currentPlayer, nullptr);
}

TEST_F(GrenadeThrowBackTest, ACharacterThatWalksAwayWithoutThrowingLosesTheGrenadeAndItsPress) {
    SceneObject& character = SceneObject::create("Character");
    playerAbilitiesSystem& abilities = character.addComponent<playerAbilitiesSystem>();
    // The offer is handed only the character, so everything it needs must be reachable from there:
    // the components manager leads to the abilities system, whose list holds the throw ability,
    // and the inventory source sits below that ability.
    character.addComponent<playerComponentsManager>().mainPlayerAbilitiesSystem = Ref(abilities);
    SceneObject& throwAbility = SceneObject::create("Throw", Ref(character.transform()));
    throwAbility.addComponent<abilityInfo>().Name = "Throw Grenade";
    abilities.abilityInfoList.add(throwAbility.getComponent<abilityInfo>());
    getObjectFromInventorySystem& grenades =
        SceneObject::create("Grenades", Ref(throwAbility.transform())).addComponent<getObjectFromInventorySystem>();

    // The ability's HUD message says that the grenade can be thrown back, for as long as it can.
    SceneObject& hint = SceneObject::create("Hint", Ref(throwAbility.transform()));
    // The hint starts hidden, so its being active later can only come from the offer.
    hint.setActive(false);
    // The message has no duration, so the panel stays up until the offer is withdrawn and does not
    // time out by itself.
    SceneObject::create("Messages", Ref(throwAbility.transform()))
        .addComponent<showMessageOnHUDSystem>()
        .messageInfoList.add({.Name = "Return Grenade",
                              .messageContent = "Throw it back",
                              .useMessageDuration = false,
                              .messagePanel = Ref(hint)});

    addGrenadeToThrowAwayFromCharacter& offer =
        SceneObject::create("Grenade").addComponent<addGrenadeToThrowAwayFromCharacter>();
    offer.addGrenadeToCharacterSystem(Ref(character));
    EXPECT_EQ(grenades.extraInventoryObjectAmount, 1);
    EXPECT_TRUE(hint.active());
    // No throw was confirmed, so the withdrawal takes the spare grenade back (1 to 0), hides the
    // hint, forgets the character and cancels the press.
    offer.removeGrenadeToCharacterSystem();
    EXPECT_EQ(grenades.extraInventoryObjectAmount, 0);
    EXPECT_FALSE(hint.active());
    EXPECT_EQ(offer.currentPlayer, nullptr);
    EXPECT_TRUE(abilities.cancellingCurrentAbilityPress);

    // Thrown: the press goes on.
    abilities.cancellingCurrentAbilityPress = false;
    offer.addGrenadeToCharacterSystem(Ref(character));
    // The confirmation must come before the withdrawal, which reads it to spare the press and then
    // clears it, so that it holds for one throw only.
    offer.confirmThrowAwayGrenade();
    offer.removeGrenadeToCharacterSystem();
    EXPECT_FALSE(abilities.cancellingCurrentAbilityPress);
    EXPECT_FALSE(offer.confirmThrowGrenadeActive);
    offer.removeGrenadeToCharacterSystem();
    EXPECT_EQ(grenades.extraInventoryObjectAmount, 0);  // Never below 0, and nothing without a character.
}

TEST_F(GrenadeThrowBackTest, AConfirmedThrowLetsTheGrenadeLaunchAgainAndTouchItsOldOwner) {
    Shared<projectileInfo> info = makeShot();
    const Ref<projectileSystem> grenade = fire(info);
    // The grenade is put into the state of one that has already gone off on its first flight, so
    // the checks below show that the confirmation resets it.
    grenade->setProjectileUsedState(true);
    const Ref<Collider> grenadeCollider = grenade->getComponent<Collider>();
    const Ref<Collider> ownerCollider = shooter->getComponent<Collider>();
    // The pair is set to pass through each other, as between a shot and its owner. Once thrown
    // back, the grenade must be able to hit that owner.
    Physics::ignoreCollision(*grenadeCollider, *ownerCollider);

    addGrenadeToThrowAwayFromCharacter& offer = grenade->object().addComponent<addGrenadeToThrowAwayFromCharacter>();
    offer.mainProjectileSystem = grenade;
    // No character was offered this grenade: the confirmation works on the projectile alone,
    // through the reference set above.
    offer.confirmThrowAwayGrenade();
    EXPECT_TRUE(offer.confirmThrowGrenadeActive);
    EXPECT_FALSE(grenade->projectileInitialized);
    EXPECT_FALSE(grenade->isProjectileUsed());
    EXPECT_FALSE(Physics::isCollisionIgnored(*grenadeCollider, *ownerCollider));
}

}  // namespace
}  // namespace Velmora
