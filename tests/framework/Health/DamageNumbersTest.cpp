/*
 * Checks the feedback a player sees for damage: numbers floating over targets, and the tint,
 * arrows and markers of a hurt screen. In the first half a damageInScreen reports an amount, and
 * each player's projector that lists that target under the same ID adds a label to the target's
 * entry. In the second half a damageScreenSystem keeps a list of attackers whose entries expire,
 * and its tint follows the health that is missing. Both fixtures run one frame in their
 * constructor, after the scene is spawned, so the tests start with components that have already
 * had an update.
 */
#include "engine/Content/Content.h"
#include "engine/Rendering/Camera.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/Health/damageInScreen.h"
#include "framework/Health/damageOnScreenInfoSystem.h"
#include "framework/Health/damageScreenSystem.h"
#include "framework/Health/health.h"
#include "framework/Health/playerDamageOnScreenInfoSystem.h"
#include "framework/Others/showGameInfoHud.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using targetInfo = damageOnScreenInfoSystem::targetInfo;

/// A camera looking along z, the numbers' registry, a player's projector on an overlay canvas with the templates of a
/// target's widget and of a number, and two dummies in view that feed it.
class DamageNumbersTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Registry: {damageOnScreenInfoSystem: }
  Eye: {position: [0, 1, -10], Camera: }
  Player:
    playerDamageOnScreenInfoSystem:
      player: .
      mainCamera: Eye
      damageNumberParent: Hud/Numbers
      damageNumberTargetParent: TargetTemplate
      damageNumberText: NumberTemplate
      movementSpeed: 100
      movementAmount: 20
  Hud:
    Canvas: {referenceSize: [0, 0]}
    children: {Numbers: {}}
  TargetTemplate: {Widget: {size: 10}}
  NumberTemplate: {Widget: {size: [60, 20]}, Label: {fontSize: 16}}
  Dummy: {position: [0, 0, 10], damageInScreen: {showScreenInfoEnabled: true}, health: {damageInScreenManager: .}}
  Crate: {position: [2, 0, 10], damageInScreen: {showScreenInfoEnabled: true}}
)");
    damageOnScreenInfoSystem& registry = *findComponent<damageOnScreenInfoSystem>();
    playerDamageOnScreenInfoSystem& projector = *findComponent<playerDamageOnScreenInfoSystem>();
    damageInScreen& dummy = *findObject("Dummy")->getComponent<damageInScreen>();
    damageInScreen& crate = *findObject("Crate")->getComponent<damageInScreen>();

    // The projector takes on targets as frames run, so after this one both dummies are on its list
    // and can be looked up by targetOf.
    DamageNumbersTest() { runFrames(1); }

    // Looks the target up by its ID, since its place can differ from one player's list to
    // another's. The result of find is used unchecked, so the feeder must be on that player's
    // list. The cast lets a const projector be searched while the entry returned stays writable.
    targetInfo& targetOf(const playerDamageOnScreenInfoSystem& player, const damageInScreen& feeder) {
        return *const_cast<playerDamageOnScreenInfoSystem&>(player).targetInfoList.find(
            [&](const targetInfo& it) { return it.ID == feeder.damageOnScreenId; });
    }
    // Entries whose label has already been destroyed are skipped, so the count is of labels still
    // alive. They come in the order they were added, which makes back() the newest.
    List<Ref<Label>> numbersOf(const damageInScreen& feeder, const playerDamageOnScreenInfoSystem* player = nullptr) {
        List<Ref<Label>> labels;
        for (const auto& number : targetOf(player ? *player : projector, feeder).damageNumberInfoList)
            if (number.damageNumberText) labels.add(number.damageNumberText);
        return labels;
    }
};

TEST_F(DamageNumbersTest, WritesWholeNumbersFromOneAndOneDecimalBelowInTheColourOfDamageOrHealing) {
    struct Case {
        float amount;
        bool damage;
        const char* text;
    };
    // From 1 upward the amount is rounded to a whole number, so 12.4 gives "12" and 37.5 gives
    // "38". Below 1 one decimal is kept and 0.05 becomes "0.1", so a small hit does not read as
    // zero.
    for (const Case& shown :
         {Case{12.4f, false, "12"}, {0.05f, true, "0.1"}, {0.5f, true, "0.5"}, {37.5f, true, "38"}}) {
        dummy.showScreenInfo(shown.amount, shown.damage, Vec3::zero, 50, 0);
        const Label& number = *numbersOf(dummy).back();
        EXPECT_EQ(number.text, shown.text) << shown.amount;
        EXPECT_EQ(number.color, shown.damage ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1)) << shown.amount;
    }

    // A random colour can no longer tell damage from healing, so the text carries a sign instead.
    // The alpha is not random and comes from randomColorAlpha.
    projector.useRandomColor = true;
    projector.randomColorAlpha = 0.8f;
    dummy.showScreenInfo(5, true, Vec3::zero, 50, 0);
    EXPECT_EQ(numbersOf(dummy).back()->text, "-5");
    EXPECT_FLOAT_EQ(numbersOf(dummy).back()->color.a, 0.8f);
    dummy.showScreenInfo(5, false, Vec3::zero, 50, 0);
    EXPECT_EQ(numbersOf(dummy).back()->text, "+5");
}

TEST_F(DamageNumbersTest, ANumberRisesFallsTwiceAsFarAndIsGone) {
    // A radius of zero removes the scatter of starting points, so the heights below are measured
    // from zero.
    projector.maxRadiusToInstantiate = 0;
    dummy.showScreenInfo(10, true, Vec3::zero, 50, 0);
    const Ref<Label> number = numbersOf(dummy).front();
    float highest = 0, lowest = 0;
    // The label is destroyed during one of these frames, so the reference is tested before each
    // pass reads its position. The cap of 120 frames ends the loop even if the label never goes.
    for (int frame = 0; frame < 120 && number; frame++) {
        highest = std::max(highest, number->transform().localPosition().y);
        lowest = std::min(lowest, number->transform().localPosition().y);
        runFrames(1);
    }
    // With movementAmount at 20 the label climbs to +20 and then drops 40, ending at -20. The
    // tolerance allows for the step of a single frame.
    EXPECT_NEAR(highest, 20, 0.2f);
    EXPECT_NEAR(lowest, -20, 0.2f);
    EXPECT_FALSE(number);
    // The target's entry outlives its last label by a moment, so its flag is checked a little
    // later.
    runFrames(2);
    EXPECT_FALSE(targetOf(projector, dummy).containsNumberToShow);
}

TEST_F(DamageNumbersTest, ACriticalHitAddsABoldTextThatFliesAgainstTheHit) {
    projector.useProjectileDirection = true;
    // The last argument of 1 makes this hit critical, where the other tests pass 0. The plain
    // number is added first and the critical text second, and the indices below rely on that.
    dummy.showScreenInfo(30, true, Vec3::right, 50, 1);
    const auto numbers = numbersOf(dummy);
    ASSERT_EQ(numbers.count(), 2);
    const Label& number = *numbers[0];
    const Label& critical = *numbers[1];
    EXPECT_EQ(critical.text, "CRITICAL!");
    EXPECT_TRUE(critical.bold);
    EXPECT_FALSE(number.bold);
    run(0.1s);
    // The hit points along +x and the plain number follows it, while the critical text takes the
    // opposite way, so the two do not cover each other.
    EXPECT_GT(number.transform().localPosition().x, 5);
    EXPECT_LT(critical.transform().localPosition().x, -5);
}

TEST_F(DamageNumbersTest, ADeadTargetShowsNoMoreNumbersUntilHealedAndIsDroppedOnceItsNumbersAreGone) {
    // The fourth argument is the health left after the hit. At 0 the target counts as dead, so the
    // hit of 5 adds no label. The healing that leaves 20 brings it back and adds the second one.
    crate.showScreenInfo(40, true, Vec3::zero, 0, 0);
    crate.showScreenInfo(5, true, Vec3::zero, 0, 0);
    EXPECT_EQ(numbersOf(crate).count(), 1);
    crate.showScreenInfo(20, false, Vec3::zero, 20, 0);
    EXPECT_EQ(numbersOf(crate).count(), 2);

    crate.showScreenInfo(20, true, Vec3::zero, 0, 0);
    // Two seconds is enough for the labels to finish. The dead target then leaves both the
    // player's list and the shared registry, and each is checked because they are separate lists.
    run(2s);
    EXPECT_FALSE(projector.targetInfoList.find([&](const targetInfo& it) { return it.ID == crate.damageOnScreenId; }));
    EXPECT_FALSE(registry.targetInfoList.find([&](const targetInfo& it) { return it.ID == crate.damageOnScreenId; }));
}

TEST_F(DamageNumbersTest, ATargetBehindTheCameraHidesItsWidgetWhileItsNumbersMoveOn) {
    dummy.showScreenInfo(10, true, Vec3::zero, 50, 0);
    runFrames(2);
    const Ref<SceneObject> widget = targetOf(projector, dummy).targetRectTransformGameObject;
    EXPECT_TRUE(widget->active());
    const Camera& eye = *findComponent<Camera>();
    // The widget follows the target's point on screen. Multiplying by {1, 1, 0} drops the depth
    // that worldToScreen returns, because the widget lies flat at z 0.
    EXPECT_TRUE(isNear(widget->transform().position(), eye.worldToScreen({0, 0, 10}) * Vec3{1, 1, 0}, 0.01f));

    const Ref<Label> number = numbersOf(dummy).front();
    const float before = number->transform().localPosition().y;
    // The camera is at z -10 and looks along +z, so z -20 is behind it. Only the widget is
    // switched off, and the label below it must go on climbing.
    findObject("Dummy")->transform().setPosition({0, 0, -20});
    run(0.1s);
    EXPECT_FALSE(widget->active());
    EXPECT_GT(number->transform().localPosition().y, before);
}

TEST_F(DamageNumbersTest, APlayerWhoJoinsLateShowsEachNumberOnItsOwnTarget) {
    // Registered before this player came, the dummy is not on its list, so places in the two lists differ.
    SceneObject& second = SceneObject::create("Second Player");
    playerDamageOnScreenInfoSystem& late =
        second.addComponent<playerDamageOnScreenInfoSystem>([&](playerDamageOnScreenInfoSystem& it) {
            it.player = Ref(second);
            it.mainCamera = findComponent<Camera>();
            it.damageNumberParent = Ref(findObject("Hud/Numbers")->transform());
            it.damageNumberTargetParent = findObject("TargetTemplate");
            it.damageNumberText = findObject("NumberTemplate");
        });
    SceneObject& barrel = SceneObject::create("Barrel");
    damageInScreen& barrelNumbers =
        barrel.addComponent<damageInScreen>([](damageInScreen& it) { it.showScreenInfoEnabled = true; });
    runFrames(1);
    // The late player lists the barrel alone, while the first player follows the barrel as well as
    // both dummies.
    ASSERT_EQ(late.targetInfoList.count(), 1);

    barrelNumbers.showScreenInfo(7, true, Vec3::zero, 10, 0);
    EXPECT_EQ(numbersOf(barrelNumbers, &late).count(), 1);
    EXPECT_EQ(numbersOf(barrelNumbers).count(), 1);
    EXPECT_EQ(numbersOf(dummy).count(), 0);
    // The late player has no entry for the dummy, so this number must be ignored there. Matching
    // by place instead of ID could put the 3 on the barrel, and its count would become 2.
    dummy.showScreenInfo(3, true, Vec3::zero, 10, 0);
    EXPECT_EQ(numbersOf(barrelNumbers, &late).count(), 1);
}

TEST_F(DamageNumbersTest, APlayerWithoutAHudPanelFollowsNoTargetsAndLooksForItOnlyOnce) {
    SceneObject& second = SceneObject::create("Second Player");
    playerDamageOnScreenInfoSystem& other =
        second.addComponent<playerDamageOnScreenInfoSystem>([&](playerDamageOnScreenInfoSystem& it) {
            it.player = Ref(second);
            it.mainCamera = findComponent<Camera>();
            it.damageNumberTargetParent = findObject("TargetTemplate");
            it.damageNumberText = findObject("NumberTemplate");
        });
    // The frame after each new target gives the players time to take it on before their lists are
    // counted.
    const auto addTarget = [](const char* name) {
        SceneObject::create(name).addComponent<damageInScreen>(
            [](damageInScreen& it) { it.showScreenInfoEnabled = true; });
        runFrames(1);
    };
    addTarget("Barrel");
    EXPECT_EQ(other.targetInfoList.count(), 0);

    // The search ran once: a panel that turns up later is not looked for again.
    other.damageNumberParent = Ref(findObject("Hud/Numbers")->transform());
    addTarget("Lamp");
    EXPECT_EQ(other.targetInfoList.count(), 0);
    // Two dummies, Barrel and Lamp make four. This shows that the new targets did register and
    // that only the player without a panel passed them over.
    EXPECT_EQ(projector.targetInfoList.count(), 4);
}

TEST_F(DamageNumbersTest, APlayerWithoutAPanelSetFindsItInItsHudRegistry) {
    SceneObject& second = SceneObject::create("Second Player");
    showGameInfoHud& hud = second.addComponent<showGameInfoHud>([&](showGameInfoHud& it) {
        // The panel is found by this name, so the text must match the one the projector searches
        // for. The way there leads from the player to its playerComponentsManager, then to
        // gameInfoHudManager and its hudElements.
        it.hudElements.add({.name = "Damage On Screen Info", .hudParent = findObject("Hud/Numbers")});
    });
    second.addComponent<playerComponentsManager>().gameInfoHudManager = Ref(hud);
    playerDamageOnScreenInfoSystem& other =
        second.addComponent<playerDamageOnScreenInfoSystem>([&](playerDamageOnScreenInfoSystem& it) {
            it.player = Ref(second);
            it.mainCamera = findComponent<Camera>();
            it.damageNumberTargetParent = findObject("TargetTemplate");
            it.damageNumberText = findObject("NumberTemplate");
        });
    SceneObject::create("Barrel").addComponent<damageInScreen>(
        [](damageInScreen& it) { it.showScreenInfoEnabled = true; });
    runFrames(1);
    ASSERT_EQ(other.targetInfoList.count(), 1);
    EXPECT_EQ(other.damageNumberParent, Ref(findObject("Hud/Numbers")->transform()));
}

TEST_F(DamageNumbersTest, AHealthShowsItsDamageAndHealingAsNumbers) {
    health& dummyHealth = *findObject("Dummy")->getComponent<health>();
    // No call to showScreenInfo is made here. The number arrives because the dummy's `health`
    // names its own damageInScreen as damageInScreenManager.
    dummyHealth.TakeDamage(25);
    ASSERT_EQ(numbersOf(dummy).count(), 1);
    EXPECT_EQ(numbersOf(dummy).front()->text, "25");
}

/// A player's hurt screen: a tint over the HUD with an arrow and a marker for each attacker, fed by its health.
class DamageScreenTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Eye: {position: [0, 1.5, -3], Camera: }
  Player:
    health: {}
    damageScreenSystem:
      damageScreenEnabled: true
      damageColor: "#f00"
      fadeToDamageColorSpeed: 5
      fadeToTransparentSpeed: 0.5
      timeToStartToHeal: 1
      showDamageDirection: true
      showAllDamageDirections: true
      damageScreen: Hud/Tint
      damageDirectionIcon: Arrow
      damagePositionIcon: Marker
      playerControllerGameObject: .
      mainCamera: Eye
      damageImage: Hud/Tint
      healtManager: .
  Hud:
    Canvas: {referenceSize: [0, 0]}
    children: {Tint: {active: false, Widget: {anchor: Fill}, RawPicture: }}
  Arrow: {Widget: {size: 40}}
  Marker: {Widget: {size: 20}}
  Behind: {position: [0, 1, -8]}
  Ahead: {position: [0, 1, 10]}
)");
    damageScreenSystem& screen = *findComponent<damageScreenSystem>();
    health& playerHealth = *findObject("Player")->getComponent<health>();
    // Keeps hold of the tint object, which starts inactive and is switched on by a hit. It is
    // declared after `screen` because it is read from there.
    Ref<SceneObject> tint = screen.damageScreen;

    DamageScreenTest() { runFrames(1); }

    float tintAlpha() { return tint->getComponent<RawPicture>()->color.a; }
};

TEST_F(DamageScreenTest, AHitTintsByTheMissingHealthAndTheTintFadesAfterAQuietSpell) {
    playerHealth.healthAmount = 50;
    // A null attacker means damage with no direction, and the tint must still appear. Half of the
    // health is missing, so the alpha settles around 0.5.
    screen.setDamageDirectionWithDamageScreen(nullptr);
    EXPECT_TRUE(tint->active());
    run(0.5s);
    EXPECT_GT(tintAlpha(), 0.4f);
    EXPECT_LE(tintAlpha(), 0.6f);

    run(0.6s);  // A second without damage: the fade begins, at half an alpha a second.
    const float fading = tintAlpha();
    run(0.2s);
    EXPECT_NEAR(tintAlpha(), fading - 0.1f, 0.02f);
    // About 0.35 of alpha is left here, which takes some 0.7 s at half an alpha a second. The tint
    // object is switched off once it is clear.
    run(1.5s);
    EXPECT_FALSE(tint->active());
    EXPECT_FALSE(screen.wounding);
}

TEST_F(DamageScreenTest, ARepeatedAttackerKeepsOneArrowThatPointsDownForAnAttackerBehind) {
    const Ref<SceneObject> behind = findObject("Behind");
    screen.setDamageDir(behind, true);
    run(0.6s);
    screen.setDamageDir(behind, true);
    ASSERT_EQ(screen.enemiesDamageList.count(), 1);
    // At 1.2 s the first hit's second of life is over, so the entry survives only because the hit
    // at 0.6 s restarted it. That one runs out at 1.6 s, before the last check at 1.8 s.
    run(0.6s);
    ASSERT_EQ(screen.enemiesDamageList.count(), 1) << "the second hit renewed the attacker's time";

    const SceneObject& arrow = *screen.enemiesDamageList[0].damageDirection;
    EXPECT_TRUE(arrow.active());
    // A turn of 180 degrees about z points the arrow down. The angle between the two rotations is
    // compared, rather than Euler values, because 180 and -180 are the same turn.
    EXPECT_NEAR(std::abs(angle(arrow.transform().localRotation(), Quat::euler({0, 0, 180}))), 0, 1);

    run(0.6s);
    EXPECT_EQ(screen.enemiesDamageList.count(), 0);
}

TEST_F(DamageScreenTest, AnAttackerInViewHidesItsArrowAndIsMarked) {
    screen.showDamagePositionWhenEnemyVisible = true;
    // Ahead lies in front of the camera, so the marker on the attacker takes the place of the
    // arrow. The marker stays off unless showDamagePositionWhenEnemyVisible is set, as the next
    // test shows.
    screen.setDamageDir(findObject("Ahead"), false);
    runFrames(2);
    const damageScreenSystem::damageInfo& attacker = screen.enemiesDamageList[0];
    EXPECT_FALSE(attacker.damageDirection->active());
    EXPECT_TRUE(attacker.damagePosition->active());
    const Vec3 point = findComponent<Camera>()->worldToScreen({0, 1, 10});
    EXPECT_TRUE(isNear(attacker.damagePosition->transform().position(), {point.x, point.y, 0}, 0.01f));
}

TEST_F(DamageScreenTest, TheFrameworksArrowAndMarkerShowOnlyOncePlaced) {
    // The icons are replaced before the first hit because each attacker gets its own arrow and
    // marker from them. Entries are added in the order of the hits, so Ahead is 0 and Behind is 1.
    screen.damageDirectionIcon = loadTemplate("framework/hud/damageArrow.yaml");
    screen.damagePositionIcon = loadTemplate("framework/hud/damageMarker.yaml");
    screen.setDamageDir(findObject("Ahead"), false);
    screen.setDamageDir(findObject("Behind"), false);
    runFrames(2);
    const damageScreenSystem::damageInfo& ahead = screen.enemiesDamageList[0];
    const damageScreenSystem::damageInfo& behind = screen.enemiesDamageList[1];
    EXPECT_FALSE(ahead.damageDirection->active());
    EXPECT_FALSE(ahead.damagePosition->active()) << "no mark without showDamagePositionWhenEnemyVisible";
    EXPECT_TRUE(behind.damageDirection->active());
    EXPECT_FALSE(behind.damagePosition->active());
}

TEST_F(DamageScreenTest, AttackersKeptWithoutTheirIconsStillExpireSoThatTheTintFades) {
    screen.showDamageDirection = false;
    playerHealth.healthAmount = 50;
    screen.setDamageDir(findObject("Ahead"), true);
    // An entry without a visible arrow must still time out after one second, because attackers
    // left on the list would keep the tint from fading. From an alpha of 0.5 the fade then takes
    // about 1 s, well within the next 2 s.
    run(1.2s);
    EXPECT_EQ(screen.enemiesDamageList.count(), 0);
    run(2s);
    EXPECT_FALSE(tint->active());
    EXPECT_FALSE(screen.wounding);
}

}  // namespace
}  // namespace Velmora
