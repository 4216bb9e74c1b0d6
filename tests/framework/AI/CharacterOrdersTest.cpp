/*
 * Tests two orders given to friends: one that switches the player to a friend, and one that
 * changes a friend's body. The first is asked directly whether its button applies, with the answer
 * resting on the registry's player list. The second is activated on a friend's transform, and the
 * result is read from the controller manager that holds the friend's bodies. There the steps of
 * the test build on one another, each starting from the body that the step before left.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/customOrderBehaviorToShapeShiftCharacter.h"
#include "framework/AI/customOrderBehaviorToSwitchCharacter.h"
#include "framework/Player/GenericModelController/customCharacterControllerManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A player registry that holds the player and one friend, and a second friend that it does not hold.
constexpr const char* scene = R"(
objects:
  Player:
  Ann:
  Bob:
  Registry:
    playerCharactersManager:
      playerList: [{Name: Player 1, playerControllerGameObject: /Player}, {Name: Player 2, playerControllerGameObject: /Ann}]
  Orders: {customOrderBehaviorToSwitchCharacter: {mainPlayerCharactersManager: /Registry}}
)";

class SwitchCharacterOrderTest : public EngineTest {
protected:
    // Spawned before the order below is looked up, so the two members can't trade places.
    Ref<SceneObject> stage = spawnFromText(scene);
    customOrderBehaviorToSwitchCharacter& order = *findComponent<customOrderBehaviorToSwitchCharacter>();

    // Dereferences the object it finds, so the name must be one from the scene; a missing friend
    // is tested with a plain null instead.
    static Ref<Transform> at(std::string_view name) { return Ref(findObject(name)->transform()); }
};

TEST_F(SwitchCharacterOrderTest, ItsButtonShowsOnlyForARegisteredFriendWhomItNamesAsTheTarget) {
    EXPECT_TRUE(order.checkConditionToShowOrderButton(at("Ann")));
    EXPECT_FALSE(order.checkConditionToShowOrderButton(at("Bob")));
    EXPECT_FALSE(order.checkConditionToShowOrderButton(nullptr));
    // The target is the friend, the first argument, and not the player who gives the order.
    EXPECT_EQ(order.getCustomTarget(at("Ann"), at("Player")), at("Ann"));

    order.mainPlayerCharactersManager = nullptr;
    EXPECT_FALSE(order.checkConditionToShowOrderButton(at("Ann"))) << "without a registry nobody is switched to";
}

// A friend with a second body, the trainee's wolf, and the orders that turn it into the wolf and back.
constexpr const char* trainingGround = R"(
objects:
  Friend: {from: framework/characters/trainee.yaml}
  Into The Wolf: {customOrderBehaviorToShapeShiftCharacter: {customCharacterNameToConfigure: Wolf}}
  Back: {customOrderBehaviorToShapeShiftCharacter: {setRegularCharacter: true}}
)";

// Empty, since the test loads the project itself before it spawns: the friend is built from a
// character file of the project.
class ShapeShiftOrderTest : public EngineTest {};

TEST_F(ShapeShiftOrderTest, TurnsTheFriendIntoTheNamedBodyAndBack) {
    loadProject();
    spawnFromText(trainingGround);
    runFrames(2);
    const Ref<Transform> friendBody = Ref(findObject("Friend")->transform());
    const customCharacterControllerManager& bodies = *findComponent<customCharacterControllerManager>();
    customOrderBehaviorToShapeShiftCharacter& into =
        *findObject("Into The Wolf")->getComponent<customOrderBehaviorToShapeShiftCharacter>();
    customOrderBehaviorToShapeShiftCharacter& back =
        *findObject("Back")->getComponent<customOrderBehaviorToShapeShiftCharacter>();

    // Given first, while the friend still has its regular body, to cover a return with nothing to
    // return from.
    back.activateOrder(friendBody);
    EXPECT_FALSE(bodies.isCustomCharacterControllerActive()) << "back, from its own body, changes nothing";
    into.activateOrder(friendBody);
    EXPECT_TRUE(bodies.isCustomCharacterControllerActive());
    // The same name that the order holds in customCharacterNameToConfigure.
    EXPECT_EQ(bodies.currentCharacterControllerName, "Wolf");
    back.activateOrder(friendBody);
    EXPECT_FALSE(bodies.isCustomCharacterControllerActive());

    // The friend is in its own body again by now, so a change to the wolf would show.
    into.changeEnabled = false;
    into.activateOrder(friendBody);
    EXPECT_FALSE(bodies.isCustomCharacterControllerActive()) << "switched off, the order does nothing";
}

}  // namespace
}  // namespace Velmora
