/*
 * Slows a character through its named state and follows the messages it is sent, the colours of
 * its parts and the events raised. An activation goes from the character's list of states to the
 * matching slow state, which puts a tint component on the character; the presence of that
 * component marks a slow in progress. Its time is split into a slowed phase and a shorter phase
 * that blends back, after which it removes itself. The last two tests start from a fired shot
 * instead of a direct activation, once with a slow state to find and once without.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/MeshRenderer.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Player/characterPropertiesSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Powers/slowDownTarget.h"
#include "framework/Powers/slowObject.h"
#include "framework/Powers/slowObjectsColor.h"
#include "tests/framework/Powers/slowMessages.h"
#include "tests/framework/Projectiles/shootingRange.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::slowMessages;

const Color white = Color::white;
const Color blue = Color::blue;

/// A character with the slow state "Character Freeze Velocity" among its states, a body with one material, a coat
/// with two, a helmet that is left out of the tint, and a listener for the slowing messages on a child.
class SlowObjectTest : public testing::ShootingRange {
protected:
    // Members are built in the order they are declared, and the later ones need the earlier: the
    // parts hang under the character, the slow state ignores the helmet, the list of states refers
    // to the slow state, and the hub refers to the list. Moving one above what it uses would read
    // an unbuilt reference.
    SceneObject& character = SceneObject::create("Character");
    // It sits on a child and not on the character itself, so a message is heard only if it also
    // travels down the hierarchy.
    slowMessages& listener = SceneObject::create("Listener", Ref(character.transform())).addComponent<slowMessages>();
    MeshRenderer& body = part("Body", 1);
    MeshRenderer& coat = part("Coat", 2);
    MeshRenderer& helmet = part("Helmet", 1);
    // Parented to the helmet, which alone is named as ignored, so the visor shows whether ignoring
    // a part covers what hangs below it.
    MeshRenderer& visor = part("Visor", 1, Ref(helmet.transform()));
    // Taken before any tint, this handle still points at the first material after the renderer has
    // been given a copy, so a test can see that the shared one kept its colour.
    Shared<Material> sharedBodyMaterial = body.materials[0];
    slowObject& state = character.addComponent<slowObject>([this](slowObject& made) {
        made.stateAffectedName = "Character Freeze Velocity";
        made.customSlowObjectsColor = Color::red;
        made.useMeshesToIgnore = true;
        made.meshesToIgnore = {Ref(helmet.transform())};
    });
    characterPropertiesSystem& states = character.addComponent<characterPropertiesSystem>(
        [this](characterPropertiesSystem& made) { made.characterStateAffectedInfoList = {Ref(state)}; });
    playerComponentsManager& hub = character.addComponent<playerComponentsManager>(
        [this](playerComponentsManager& made) { made.mainCharacterPropertiesSystem = Ref(states); });
    // Declared before the connections, because the handlers write to these counters through the
    // fixture.
    int slowed = 0, restored = 0;
    Connection slowing = state.eventOnReducedSpeed.connect([this] { ++slowed; });
    Connection restoring = state.eventOnRegularSpeed.connect([this] { ++restored; });

    // Without a parent the part goes directly under the character. Each slot gets a new material
    // of its own, so a colour seen on one part cannot come from tinting another.
    MeshRenderer& part(const std::string& name, int materials, Ref<Transform> parent = nullptr) {
        SceneObject& object = SceneObject::create(name, parent ? parent : Ref(character.transform()));
        return object.addComponent<MeshRenderer>([&](MeshRenderer& made) {
            for (int index = 0; index < materials; ++index) made.materials.push_back(makeShared<Material>());
        });
    }
    static Color colorOf(const MeshRenderer& renderer, int index = 0) { return renderer.materials[index]->color; }
    // Looked up afresh on each call, so it turns null as soon as the component has gone. The tests
    // wait on that to learn that a slow has ended.
    Ref<slowObjectsColor> tint() const { return character.getComponent<slowObjectsColor>(); }
    // Hands over the messages and empties the list, so each check sees just what arrived since the
    // previous call.
    List<std::string> heard() { return std::exchange(listener.heard, {}); }

    // Adds up the differences of the four channels, which must stay below 0.02 together. Against
    // (1, 0, 0, 1) a colour of (1, 0.01, 0, 1) is off by 0.01 and passes, while 0.01 on two
    // channels reaches the limit.
    static ::testing::AssertionResult near(Color actual, Color expected) {
        const float off = std::abs(actual.r - expected.r) + std::abs(actual.g - expected.g) +
                          std::abs(actual.b - expected.b) + std::abs(actual.a - expected.a);
        if (off < 0.02f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << fmt::format("({}, {}, {}, {})", actual.r, actual.g, actual.b, actual.a);
    }
};

TEST_F(SlowObjectTest, TheStateSlowsTintsAndAfterItsDurationBlendsBackAndGoes) {
    coat.materials[0]->color = Color::green;  // a coat of two colours gets each of them back
    // Frames pass before the activation, and the list of ignored children is expected to be filled
    // by then.
    runFrames();
    EXPECT_EQ(state.objectsToIgnoreChildren.count(), 2) << "the helmet and the visor below it";
    states.activateStateAffected("Character Freeze Velocity", 5, 0.2f);
    EXPECT_EQ(heard(), (List<std::string>{"reduced 0.2"})) << "no stop at 0.2";
    EXPECT_EQ(slowed, 1);
    ASSERT_TRUE(tint());
    EXPECT_EQ(tint()->rendererParts.count(), 3) << "one entry for each material of the body and the coat";

    run(1.1s);
    EXPECT_TRUE(near(colorOf(body), Color::red));
    EXPECT_TRUE(near(colorOf(coat, 1), Color::red));
    EXPECT_TRUE(near(colorOf(helmet), white)) << "the ignored part keeps its colour";
    EXPECT_TRUE(near(colorOf(visor), white)) << "and so do its children";
    EXPECT_TRUE(near(sharedBodyMaterial->color, white)) << "the tint goes on copies of the materials";

    // 80 % of the duration slowed, then 20 % blending back.
    run(2.8s);
    // 1.1 s and 2.8 s make 3.9 s, just short of the 4 s that are 80 % of the 5 s asked for.
    EXPECT_TRUE(tint()->changeToSlow);
    run(0.2s);
    // At 4.1 s the blend back has begun, yet the event for regular speed has not been raised: it
    // belongs to the end of the blend, not to its start.
    EXPECT_TRUE(tint()->changeToNormal);
    EXPECT_EQ(restored, 0);
    ASSERT_TRUE(runUntil([&] { return !tint(); }, 1.1s));
    EXPECT_EQ(heard(), (List<std::string>{"normal"}));
    EXPECT_EQ(restored, 1);
    // Compared exactly and not with near(), because the end must put the stored colours back and
    // not leave the last step of a blend.
    EXPECT_EQ(colorOf(body), white);
    EXPECT_EQ(colorOf(coat, 0), Color::green);
    EXPECT_EQ(colorOf(coat, 1), white);
}

TEST_F(SlowObjectTest, AVerySlowFactorAlsoStopsTheCharacterAndHoldsItsAnimationSpeed) {
    runFrames();
    // The tint component is still added without colours, since its presence also covers the time
    // of the slow. It just stores no parts.
    state.useSlowObjectColor = false;
    states.activateStateAffected("Character Freeze Velocity", 1, 0.05f);
    EXPECT_EQ(heard(), (List<std::string>{"reduced 0.05", "can move false", "override true"}));
    ASSERT_TRUE(tint());
    EXPECT_EQ(tint()->rendererParts.count(), 0) << "no colour switch, nothing tinted";
    ASSERT_TRUE(runUntil([&] { return !tint(); }, 1.2s));
    // The release mirrors the start: normal speed first, then movement, then the animation
    // override.
    EXPECT_EQ(heard(), (List<std::string>{"normal", "can move true", "override false"}));
    EXPECT_EQ(colorOf(body), white);

    // A restart at a factor that no longer stops the character lets it go at once, or nothing would.
    states.activateStateAffected("Character Freeze Velocity", 1, 0.05f);
    // Half a second is inside the slowed phase, which lasts 0.8 s of the 1 s, so the next
    // activation meets a slow that is still holding the character.
    run(0.5s);
    states.activateStateAffected("Character Freeze Velocity", 1, 0.2f);
    EXPECT_EQ(heard(), (List<std::string>{"reduced 0.05", "can move false", "override true", "reduced 0.2",
                                          "can move true", "override false"}));
    ASSERT_TRUE(runUntil([&] { return !tint(); }, 1.2s));
    // The restart has already sent the two release messages, so the end must not send them again.
    EXPECT_EQ(heard(), (List<std::string>{"normal"}));
}

TEST_F(SlowObjectTest, ARestartKeepsTheStoredPartsAndACustomSpeedReplacesTheFactor) {
    runFrames();
    // With this set, the 0.5 below is what the character hears, although the activations pass 0.2.
    state.useCustomSlowSpeed = true;
    state.customSlowSpeed = 0.5f;
    states.activateStateAffected("Character Freeze Velocity", 2, 0.2f);
    run(1.7s);
    // 80 % of 2 s is 1.6 s, so at 1.7 s the colours are already on their way back when the restart
    // comes.
    EXPECT_TRUE(tint()->changeToNormal);
    states.activateStateAffected("Character Freeze Velocity", 2, 0.2f);
    EXPECT_EQ(heard(), (List<std::string>{"reduced 0.5", "reduced 0.5"}));
    // Still three and not six. Storing the parts again now would take half-blended colours for the
    // starting ones.
    EXPECT_EQ(tint()->rendererParts.count(), 3);
    EXPECT_TRUE(tint()->changeToSlow);
    // An exact zero holds because no frame runs between the restart and this check.
    EXPECT_EQ(tint()->timer, 0);
    // Past the returning phase, the colours it blends toward are the stored starting ones.
    run(0.5s);
    EXPECT_TRUE(near(colorOf(body), white));
}

TEST_F(SlowObjectTest, ARestartWithoutTheTintStillGivesTheColoursBackAtTheEnd) {
    runFrames();
    states.activateStateAffected("Character Freeze Velocity", 2, 0.2f);
    run(1.1s);
    EXPECT_TRUE(near(colorOf(body), Color::red));
    // Switched off between the two activations: the first has tinted the parts, and the second
    // must still keep what is needed to undo that.
    state.useSlowObjectColor = false;
    states.activateStateAffected("Character Freeze Velocity", 1, 0.2f);
    ASSERT_TRUE(runUntil([&] { return !tint(); }, 1.2s));
    EXPECT_EQ(colorOf(body), white);
    EXPECT_EQ(colorOf(coat, 1), white);
}

TEST_F(SlowObjectTest, ASlowingShotOnABodyPartSlowsItsCharacterBlue) {
    SceneObject& chest = SceneObject::create("Chest", Ref(character.transform()));
    chest.transform().setPosition({0, 1, 3});
    chest.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({2, 2, 0.2f}); });
    chest.addComponent<characterDamageReceiver>(
        [this](characterDamageReceiver& made) { made.character = Ref(character); });
    // Only the character's states know the slow; it has none of its own.
    destroyNow(Ref(character.getComponent<slowObject>()));
    // The fixture's own slow state has just been destroyed, so its reference must not be used from
    // here on. This one sits on a child and leaves its colour at the default, which is where the
    // blue expected below comes from.
    slowObject& stateOnBody =
        SceneObject::create("States", Ref(character.transform())).addComponent<slowObject>([this](slowObject& made) {
            made.stateAffectedName = "Character Freeze Velocity";
            // The state is not on the character itself, so it has to be told where the messages
            // and the tint go. The listener hangs beside it, not below it.
            made.objectToCallFunction = Ref(character);
        });
    // Replaces the entry that referred to the destroyed state.
    states.characterStateAffectedInfoList = {Ref(stateOnBody)};

    SceneObject& shotTemplate = SceneObject::createTemplate("Slowing Shot");
    // Without gravity the shot keeps its height of 1 m and meets the middle of the chest 3 m
    // ahead.
    shotTemplate.addComponent<Rigidbody>().setUseGravity(false);
    shotTemplate.addComponent<SphereCollider>([](SphereCollider& shape) {
        shape.setRadius(0.1f);
        shape.setTrigger(true);
    });
    shotTemplate.addComponent<slowDownTarget>();
    SceneObject::create("Mesh", Ref(shotTemplate.transform()));
    const Ref<projectileSystem> shot = fire(makeShot(), {0, 1, 0}, Vec3::forward, Ref(shotTemplate));

    ASSERT_TRUE(runUntil([&] { return bool(character.getComponent<slowObjectsColor>()); }, 1s));
    EXPECT_EQ(heard(), (List<std::string>{"reduced 0.2"}));
    EXPECT_TRUE(shot->isProjectileUsed());
    run(1.1s);
    EXPECT_TRUE(near(colorOf(body), blue));
    EXPECT_FALSE(shot) << "gone after its impact time";
    // No duration is set in this test. Five more seconds are enough to outlast the one the shot
    // brings.
    run(5s);
    EXPECT_FALSE(character.getComponent<slowObjectsColor>());
    EXPECT_EQ(heard(), (List<std::string>{"normal"}));
}

TEST_F(SlowObjectTest, ASlowingShotOnSomethingWithoutASlowStateOnlyGoes) {
    makeTarget("Post", {0, 1, 3});
    SceneObject& shotTemplate = SceneObject::createTemplate("Slowing Shot");
    shotTemplate.addComponent<Rigidbody>().setUseGravity(false);
    shotTemplate.addComponent<SphereCollider>([](SphereCollider& shape) {
        shape.setRadius(0.1f);
        shape.setTrigger(true);
    });
    shotTemplate.addComponent<slowDownTarget>();
    SceneObject::create("Mesh", Ref(shotTemplate.transform()));
    const Ref<projectileSystem> shot = fire(makeShot(), {0, 1, 0}, Vec3::forward, Ref(shotTemplate));
    // The shot is marked as used on impact but goes a little later, so the two are awaited one
    // after the other. The first wait reads the shot and needs it to exist; the second only asks
    // whether its reference still holds.
    ASSERT_TRUE(runUntil([&] { return shot->isProjectileUsed(); }, 1s));
    EXPECT_EQ(findObject("Post")->getComponent<testing::hitTarget>()->hitsTaken, 0) << "it does no damage";
    ASSERT_TRUE(runUntil([&] { return !shot; }, 1s));
    EXPECT_FALSE(findObject("Post")->getComponent<slowObjectsColor>());
}

}  // namespace
}  // namespace Velmora
