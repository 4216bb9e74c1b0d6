/*
 * Tests the entry points through which other systems reach a grabber when they hold nothing but
 * the character object. The utility calls take, stow, return and drop a carried battery, and a
 * strength pickup finds the grabber through the character's components manager.
 */
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/framework/GrabObjects/grabber.h"

namespace Velmora {
namespace {

/// What other parts of the framework ask of a character's grabber, by the character alone.
class GrabberCallersTest : public GrabberTest {
protected:
    grabPhysicalObjectSystem& battery = carriedBox("Battery", {0, 0.5f, 1});
    SceneObject& item = battery.object();
    Ref<SceneObject> character = Ref(hero);
};

TEST_F(GrabberCallersTest, UtilitiesTakeSheatheRefuseToPlaceAndDropACarriedObject) {
    run(0.1s);
    VLM_Utils::grabPhysicalObjectExternally(character, Ref(item));
    ASSERT_TRUE(grabber.isCarryingPhysicalObject());
    EXPECT_FALSE(VLM_Utils::checkIfObjectCanBePlaced(character, Ref(item))) << "not settled yet";
    // Together with the moment of the grab this passes the 0.2 s a carry needs to settle; until
    // then the object may not be placed.
    run(0.25s);
    EXPECT_TRUE(VLM_Utils::checkIfObjectCanBePlaced(character, Ref(item)));

    // The change of parent is immediate in both directions: to the keep place here, and back to
    // the carry place with the next call, with no frame in between.
    VLM_Utils::checkIfKeepGrabbedObjectDuringAction(character, true, true);
    EXPECT_EQ(item.transform().parent(), Ref(keepPlace.transform()));
    VLM_Utils::disableKeepGrabbedObjectStateAfterAction(character);
    EXPECT_EQ(item.transform().parent(), Ref(carryPlace.transform()));

    VLM_Utils::dropObject(character);
    EXPECT_FALSE(grabber.isCarryingPhysicalObject()) << "an object carried in the hands is let go";
}

TEST_F(GrabberCallersTest, AStrengthPickupRaisesTheGrabbersStrength) {
    // The strength call is given the character alone, so the manager's link to the grabber has to
    // be set first. The amount is added to the present strength: 10 + 5 = 15.
    hero.addComponent<playerComponentsManager>().mainGrabObjects = Ref(grabber);
    grabber.strengthAmount = 10;
    applyDamage::increaseStrengthAmountAndUpdateStat(5, character);
    EXPECT_EQ(grabber.strengthAmount, 15);
}

}  // namespace
}  // namespace Velmora
