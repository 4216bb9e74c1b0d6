/*
 * Checks the path from a sender's gaze to a receiver's events, and two things built on it: seats
 * and objects that can be picked up. A sender casts a ray towards its avatar's LookPosition in
 * each frame and holds the receiver it meets; pressing Interact then performs on that receiver.
 * Tests aim, let a frame run so that the focus is set, and only then press. Events are gathered in
 * one list, so their order is checked along with their number.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Rigidbody.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/AvatarSeatController.h"
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionReceiverController.h"
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionSenderController.h"
#include "tests/Support/EngineTest.h"

namespace Fundamentals {
namespace {

using namespace engine;

/// Senders at x = 0 and x = 1 that look along z at whatever the test points them to.
class InteractionTest : public EngineTest {
protected:
    // The text in extra is pasted in just before the closing brace, so it has to begin with a
    // comma, as in ", Rigidbody: {...}".
    static Ref<InteractionSenderController> spawnSender(float x, std::string_view extra = "") {
        return spawnFromText(fmt::format("{{position: [{}, 0, 0], AvatarOverallInput: {{Inputs: [{{key: Interact}}]}}, "
                                         "InteractionSenderController: {{RayOrigin: ., RayLength: 10}}{}}}",
                                         x, extra))
            ->getComponent<InteractionSenderController>();
    }
    // Only sets the point; the focus follows in the next frame.
    static void lookAt(InteractionSenderController& sender, Vec3 point) {
        sender.getComponent<AvatarOverallInput>()->LookPosition = point;
    }
    // Pressed and released with no frame between: the tests expect the result straight after, so
    // the button has to act from within the call.
    static void interact(InteractionSenderController& sender) {
        VirtualInputComponent& button = sender.getComponent<AvatarOverallInput>()->input("Interact");
        button.setIsPressed(true);
        button.setIsPressed(false);
    }

    /// Notes what the receiver raises.
    void listen(InteractionReceiverController& receiver) {
        // The returned handler holds its own copy of the word, since the parameter is gone by the
        // time an event is raised. The sender is noted by its x, so "focused 1" means the right
        // one.
        const auto note = [this](std::string what) {
            return [this, what](Ref<InteractionSenderController> sender) {
                heard.add(fmt::format("{} {}", what, sender->transform().position().x));
            };
        };
        connections.add(receiver.OnSenderFocused.connect(note("focused")));
        connections.add(receiver.OnSenderUnfocused.connect(note("unfocused")));
        connections.add(receiver.OnInteractionPerform.connect(note("perform")));
        connections.add(receiver.OnInteractionActive.connect([this] { heard.add("active"); }));
        connections.add(receiver.OnInteractionInactive.connect([this] { heard.add("inactive"); }));
    }
    // Empties the list as it hands it over, so each expectation sees only what happened since the
    // last one.
    List<std::string> takeHeard() { return std::exchange(heard, {}); }

    Ref<InteractionSenderController> left = spawnSender(0);
    Ref<InteractionSenderController> right = spawnSender(1);
    // The two colliders end up at x = 0.5 - 0.5 = 0 and 0.5 + 0.5 = 1, each straight ahead of one
    // sender, while the one receiver sits on their parent.
    Ref<SceneObject> box = spawnFromText(R"(
position: [0.5, 0, 5]
InteractionReceiverController:
children:
  Front: {position: [-0.5, 0, 0], BoxCollider: }
  Back: {position: [0.5, 0, 0], BoxCollider: }
)");
    // Members are initialised in the order they are declared, so this has to stay below box.
    Ref<InteractionReceiverController> receiver = box->getComponent<InteractionReceiverController>();
    List<std::string> heard;
    List<Connection> connections;
};

TEST_F(InteractionTest, AReceiverIsActiveWhileAnySenderLooksAtIt) {
    listen(*receiver);
    lookAt(*left, {0, 0, 5});
    lookAt(*right, {1, 0, 5});
    runFrames();
    // "active" comes once, with the first sender; the second only adds its own focus. Leaving
    // mirrors this: "inactive" waits until the last sender has looked away.
    EXPECT_EQ(takeHeard(), (List<std::string>{"focused 0", "active", "focused 1"}));

    lookAt(*left, {0, 5, 5});
    runFrames();
    EXPECT_EQ(takeHeard(), (List<std::string>{"unfocused 0"}));
    lookAt(*right, {1, 5, 5});
    runFrames();
    EXPECT_EQ(takeHeard(), (List<std::string>{"unfocused 1", "inactive"}));
    EXPECT_FALSE(left->HasReceiver());
}

TEST_F(InteractionTest, AnotherColliderOfTheSameReceiverChangesNothing) {
    lookAt(*left, {0, 0, 5});
    runFrames();
    // Connected after the focus is set, so that only what the move to the other collider raises
    // would be heard.
    listen(*receiver);
    // At z = 5 the ray is at x = 1.1, which is on Back and clear of Front.
    lookAt(*left, {1.1f, 0, 5});
    runFrames();
    EXPECT_EQ(takeHeard(), List<std::string>());
    EXPECT_EQ(left->Receiver(), receiver);
}

TEST_F(InteractionTest, TheInteractButtonPerformsOnTheReceiverInFocusOnly) {
    listen(*receiver);
    lookAt(*left, {0, 5, 5});
    runFrames();
    interact(*left);
    EXPECT_EQ(takeHeard(), List<std::string>());

    lookAt(*left, {0, 0, 5});
    runFrames();
    takeHeard();
    interact(*left);
    EXPECT_EQ(takeHeard(), (List<std::string>{"perform 0"}));
}

TEST_F(InteractionTest, ADisabledReceiverForgetsItsSendersAndADestroyedOneIsNone) {
    lookAt(*left, {0, 0, 5});
    runFrames();
    listen(*receiver);
    receiver->setEnabled(false);
    EXPECT_EQ(timesLogged("Receiver has been disabled"), 1);
    // The sender still holds the disabled receiver until it looks away, so "unfocused 0" is
    // raised. The receiver has already dropped its senders, so there is no last one whose leaving
    // would make it inactive.
    lookAt(*left, {0, 5, 5});
    runFrames();
    EXPECT_EQ(takeHeard(), (List<std::string>{"unfocused 0"})) << "but not inactive";

    receiver->setEnabled(true);
    lookAt(*left, {0, 0, 5});
    runFrames();
    // No frame runs before the check: a destroyed receiver has to count as none at once. The press
    // and the frame after it must simply pass without trouble.
    destroyNow(box);
    EXPECT_FALSE(left->HasReceiver());
    interact(*left);
    runFrames();
}

TEST_F(InteractionTest, ADisabledSenderLetsItsReceiverGo) {
    lookAt(*left, {0, 0, 5});
    runFrames();
    listen(*receiver);
    // The sender lets go within this call, without waiting for a frame.
    left->setEnabled(false);
    EXPECT_EQ(takeHeard(), (List<std::string>{"inactive", "unfocused 0"})) << "the receiver listened first";
}

class SeatTest : public InteractionTest {
protected:
    // The car stands behind the box of the base fixture, with its seat one unit up, at (0, 1, 8).
    // Gravity is off so that the velocities set by a test stay exact.
    Ref<SceneObject> car = spawnFromText(R"(
position: [0, 0, 8]
Rigidbody: {useGravity: false}
BoxCollider: {size: [2, 1, 3]}
AvatarOverallInput: {Inputs: [{key: Exit}]}
CameraCollisionController:
children:
  Seat: {position: [0, 1, 0], BoxCollider: , InteractionReceiverController: , AvatarSeatController: {InteractionReceiver: .}}
)");
    Ref<AvatarSeatController> seat = car->transform().find("Seat")->getComponent<AvatarSeatController>();
    Ref<Rigidbody> carBody = car->getComponent<Rigidbody>();
    Ref<InteractionSenderController> driver =
        spawnSender(0, ", Rigidbody: {useGravity: false}, CapsuleCollider: {radius: 0.3}");
    Ref<Rigidbody> driverBody = driver->getComponent<Rigidbody>();

    void getIn(InteractionSenderController& sender) {
        // The ray climbs 1 over a length of 8, so at z = 6.5, where the car's own collider starts,
        // it is at 0.81 and passes over its top at 0.5 to meet the seat.
        lookAt(sender, {0, 1, 8});
        runFrames();
        interact(sender);
    }
    // Getting out listens to the car's Exit input and not to one of the sitter.
    void getOut() {
        VirtualInputComponent& exit = car->getComponent<AvatarOverallInput>()->input("Exit");
        exit.setIsPressed(true);
        exit.setIsPressed(false);
    }
};

TEST_F(SeatTest, SittingDownStillsTheSendersBodyAndGettingOutGivesItTheVehiclesMotion) {
    int enters = 0, exits = 0;
    const Connection entering = seat->OnEnter.connect([&] { ++enters; });
    const Connection exiting = seat->OnExit.connect([&] { ++exits; });
    getIn(*driver);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(driver->transform().parent(), seat->transform());
    // Joining the seat keeps the driver's place in the world, although the seat itself is at (0,
    // 1, 8).
    EXPECT_TRUE(isNear(driver->transform().position(), {0, 0, 0}));
    EXPECT_TRUE(driverBody->isKinematic());
    EXPECT_FALSE(driverBody->detectsCollisions());

    carBody->setVelocity({4, 0, 0});
    runFrames(3);
    getOut();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(driver->transform().parent());
    EXPECT_FALSE(driverBody->isKinematic());
    EXPECT_TRUE(driverBody->detectsCollisions());
    // The driver was kinematic during the ride, so this speed has to be handed over from the car
    // on getting out.
    EXPECT_TRUE(isNear(driverBody->velocity(), {4, 0, 0}));
    // The seat is empty by now, so a second Exit must raise nothing.
    getOut();
    EXPECT_EQ(exits, 1);
}

TEST_F(SeatTest, ATakenSeatIgnoresTheNextSender) {
    getIn(*driver);
    int enters = 0;
    const Connection entering = seat->OnEnter.connect([&] { ++enters; });
    getIn(*left);
    EXPECT_EQ(enters, 0);
    EXPECT_FALSE(left->transform().parent());
}

TEST_F(SeatTest, ASenderWithoutABodyLeavesTheVehiclesBodyAlone) {
    // This sender has no Rigidbody of its own. As a child of the seat, the nearest body above it
    // is the car's, and that one must not be made kinematic or lose its collisions in its place.
    getIn(*left);
    EXPECT_EQ(left->transform().parent(), seat->transform());
    EXPECT_FALSE(carBody->isKinematic());
    EXPECT_TRUE(carBody->detectsCollisions());
}

TEST_F(InteractionTest, PickingUpMakesTheObjectAChildOfTheSender) {
    const Ref<SceneObject> cup = spawnFromText(
        "{position: [0, 0, 3], BoxCollider: {size: 0.3}, InteractionReceiverController: , ObjectPickupController: }");
    // The cup at z = 3 stands in front of the box at z = 5, so the ray meets it first.
    lookAt(*left, {0, 0, 3});
    runFrames();
    interact(*left);
    EXPECT_EQ(cup->transform().parent(), left->transform());
    EXPECT_TRUE(isNear(cup->transform().position(), {0, 0, 3}));
}

}  // namespace
}  // namespace Fundamentals
