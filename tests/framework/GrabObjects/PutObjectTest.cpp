/*
 * Tests a socket that takes a named object out of the character's hands and holds it at a place
 * point. The carried battery enters the socket's trigger, the socket compares names and its other
 * conditions, makes the grabber let go, and slides the battery onto the place. Further tests
 * refuse a placement by settling time, count, rotation or name, and undo one by grabbing or
 * dropping. The fixture counts the placed and removed events, so a repeated event would show up
 * too.
 */
#include "framework/GrabObjects/objectToPlaceSystem.h"
#include "framework/GrabObjects/putObjectSystem.h"
#include "tests/framework/GrabObjects/grabber.h"

namespace Velmora {
namespace {

/// A socket for batteries 3 m before the character, its trigger a 1 m box, its place point 0.5 m up.
class PutObjectTest : public GrabberTest {
protected:
    SceneObject& socketObject = []() -> SceneObject& {
        SceneObject& made = SceneObject::create("Socket");
        made.transform().setPosition({0, 0.5f, 3});
        made.addComponent<BoxCollider>().setTrigger(true);
        return made;
    }();
    // A child of the socket, so its world position is (0, 1, 3).
    SceneObject& placePoint = child("Place", socketObject, {0, 0.5f, 0});
    putObjectSystem& socket = socketObject.addComponent<putObjectSystem>([&](putObjectSystem& it) {
        it.objectNameToPlace = "Battery";
        it.placeToPutObject = Ref(placePoint.transform());
        it.placeObjectPositionSpeed = 2;
    });
    grabPhysicalObjectSystem& battery = carriedBox("Battery", {0, 0.5f, 1});
    SceneObject& item = battery.object();
    // The socket recognises an object by this component's name, not by the name of the scene
    // object.
    objectToPlaceSystem& kind =
        item.addComponent<objectToPlaceSystem>([](objectToPlaceSystem& it) { it.objectName = "Battery"; });
    int placed = 0;
    int removed = 0;
    // The counters are declared above the connections, so they are initialised before either
    // handler can run.
    Connection placedEvent = socket.objectPlacedEvent.connect([this] { ++placed; });
    Connection removedEvent = socket.objectRemovedEvent.connect([this] { ++removed; });

    void takeBattery() {
        run(0.1s);
        grabber.inputGrabObject();
        ASSERT_TRUE(grabber.isCarryingPhysicalObject());
    }
    void dropIntoSocket() {
        // The carry place is 0.5 m before the character, so the battery comes to z = 2.7, inside
        // the trigger that spans 2.5 to 3.5. From the starting place it hangs at 0.5, well clear
        // of it.
        hero.transform().setPosition({0, 0, 2.2f});
        run(0.3s);
    }
};

TEST_F(PutObjectTest, ABatteryCarriedToTheSocketIsTakenFromTheHandsAndSlidesOntoThePlace) {
    takeBattery();
    // Lets the carry pass its 0.2 s of settling, since the socket refuses an object that the hands
    // cannot yet let go.
    run(0.3s);
    dropIntoSocket();
    EXPECT_FALSE(grabber.isCarryingPhysicalObject()) << "the socket makes the hands let go";
    EXPECT_TRUE(socket.objectPlaced);
    EXPECT_TRUE(kind.objectPlaced);
    EXPECT_EQ(kind.currentPutObjectSystem, Ref(socket));
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(item.transform().parent(), Ref(placePoint.transform()));
    // The parent changes at once but the position slides, so time is needed before the battery
    // rests on the place.
    run(2s);
    EXPECT_TRUE(socket.objectAdjustedToPlacePosition);
    EXPECT_TRUE(isNear(item.transform().position(), placePoint.transform().position(), 0.01f));
    EXPECT_TRUE(item.getComponent<Rigidbody>()->isKinematic());

    // Taken out again: the removed event, and the same battery is not accepted again at once.
    hero.transform().setPosition({0, 0, 1.5f});
    run(0.1s);
    // Grabbing the battery is enough to empty the socket: the event and both flags change within
    // this call.
    grabber.grabPhysicalObjectExternally(Ref(item));
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(socket.objectPlaced);
    EXPECT_FALSE(kind.objectPlaced);
}

TEST_F(PutObjectTest, ABatteryStillSettlingInTheHandsIsRefusedAndTheSocketStaysEmpty) {
    item.transform().setPosition({0, 0.5f, 2.4f});
    hero.transform().setPosition({0, 0, 1.5f});
    runFrames();
    grabber.grabPhysicalObjectExternally(Ref(item));
    ASSERT_TRUE(grabber.isCarryingPhysicalObject());
    // Shorter than the 0.2 s of settling, so the socket has to turn the battery away, and must not
    // remember it as its current object either.
    run(0.1s);
    EXPECT_FALSE(socket.objectPlaced);
    EXPECT_FALSE(socket.currentObjectPlaced);
    EXPECT_EQ(placed, 0);
}

TEST_F(PutObjectTest, ASocketThatNeedsOthersFilledAcceptsOnlyAtTheRightCount) {
    socket.needsOtherObjectPlacedBefore = true;
    socket.numberOfObjectsToPlaceBefore = 2;
    struct Step {
        int increases;
        bool accepted;
    };
    // The count must match exactly. It runs 1, 2, 3 over the steps, and with 2 required the middle
    // one alone is accepted.
    for (const Step& step : {Step{1, false}, Step{1, true}, Step{1, false}}) {
        for (int count = 0; count < step.increases; ++count) socket.increaseNumberObjectsPlaced();
        // Sets what the trigger would normally supply, so the count is tested without moving
        // anything.
        socket.currentObjectPlaced = Ref(item);
        socket.currentObjectToPlaceSystem = Ref(kind);
        socket.checkIfCanBePlaced(false);
        EXPECT_EQ(socket.objectPlaced, step.accepted) << socket.currentNumberObjectsPlaced;
        // Empties the socket for the next step but leaves the count, which has to go on from 1 to
        // 2 to 3.
        socket.resetPlacedObjectValues();
    }
    socket.decreaseNumberObjectsPlaced();
    socket.resetNumberObjectsPlaced();
    // The count is already 0 after the reset, and a further decrease must not take it below that.
    socket.decreaseNumberObjectsPlaced();
    EXPECT_EQ(socket.currentNumberObjectsPlaced, 0);
}

TEST_F(PutObjectTest, WithARotationLimitABatteryTurnedTooFarWaitsUntilItIsTurnedBack) {
    socket.useRotationLimit = true;
    // A kinematic body does not fall, so the battery stays inside the trigger while its rotation
    // is changed.
    item.getComponent<Rigidbody>()->setKinematic(true);
    // The limit lies between the two angles tried: 31 degrees is refused and 29 is accepted.
    item.transform().setRotation(Quat::euler({0, 31, 0}));
    item.transform().setPosition({0, 0.5f, 3});
    run(0.1s);
    EXPECT_TRUE(socket.objectInsideTrigger);
    EXPECT_FALSE(socket.objectPlaced);
    // The battery does not leave and enter again, so the socket must go on checking an object that
    // waits inside.
    item.transform().setRotation(Quat::euler({0, 29, 0}));
    runFrames(2);
    EXPECT_TRUE(socket.objectPlaced);
}

TEST_F(PutObjectTest, OtherKindsAreIgnoredAndAListAcceptsEachOfItsKinds) {
    kind.objectName = "Fuse";
    item.transform().setPosition({0, 0.5f, 3});
    run(0.2s);
    EXPECT_FALSE(socket.objectPlaced);
    EXPECT_FALSE(socket.canBeDragged(Ref(item)));
    socket.useObjectNameListToPlace = true;
    socket.objectNameListToPlace = {"Battery", "Fuse"};
    // canBeDragged answers with the object itself when its kind fits, and with an empty reference
    // when it does not, as above.
    EXPECT_EQ(socket.canBeDragged(Ref(item)), Ref(item));
}

TEST_F(PutObjectTest, ALockedPlacementCanNoLongerBeCarriedAndADropPushesTheObjectOut) {
    socket.disableObjectOnceIsPlaced = true;
    takeBattery();
    run(0.3s);
    dropIntoSocket();
    ASSERT_TRUE(socket.objectPlaced);
    // The lock works through the battery's own components: it can neither be carried nor be
    // offered to a socket until the drop below restores both.
    EXPECT_FALSE(battery.grabObjectPhysically);
    EXPECT_FALSE(kind.objectToPlacedEnabled);
    // The slide onto the place is finished first, so the drop starts from a battery at rest and
    // kinematic.
    run(2s);
    socket.dropCurrentObjectPlaced(true);
    EXPECT_TRUE(battery.grabObjectPhysically);
    EXPECT_TRUE(kind.objectToPlacedEnabled);
    EXPECT_FALSE(socket.objectPlaced);
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(item.getComponent<Rigidbody>()->isKinematic());
}

}  // namespace
}  // namespace Velmora
