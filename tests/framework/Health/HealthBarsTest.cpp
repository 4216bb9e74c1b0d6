/*
 * The tests here register health bars with one shared registry and check what one or more player
 * projectors then make of them on the HUD. A registration goes in with an owner, a bar template
 * and starting amounts, comes back as an ID, and turns up as a separate bar object in each
 * projector that has a place for it. Later calls name the bar by that ID. Amounts are read back
 * right after the call, while visibility and placement are read only after frames have run,
 * because the projector works them out per frame.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/WorldLabel.h"
#include "framework/Health/AIHealtSliderInfo.h"
#include "framework/Health/health.h"
#include "framework/Health/healthBarManagementSystem.h"
#include "framework/Health/playerHealthBarManagementSystem.h"
#include "framework/Others/showGameInfoHud.h"
#include "framework/Player/characterStateIconSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using checkBarTypes = playerHealthBarManagementSystem::checkBarTypes;

/// A camera looking along z from 10 m behind the origin, the bars' registry, one player's projector on an overlay
/// canvas with a panel for the target nearest the centre, and the template of a bar with a name and a shield.
class HealthBarsTest : public EngineTest {
protected:
    // Must stay the first member: members are initialised in the order of their declaration, and
    // the references below look up components that exist only once this text is spawned. Distance
    // is the mode a test gets unless it sets another. Dummy stands 20 m straight ahead of the eye
    // and Crate at the same depth but 3 m to the side, which is what the tests about the centre of
    // the view rely on.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Registry: {healthBarManagementSystem: }
  Eye: {position: [0, 1, -10], Camera: {farClip: 1000}}
  Player:
    playerHealthBarManagementSystem:
      mainCamera: Eye
      mainCameraTransform: Eye
      playerGameObject: .
      healtSlidersParent: Hud/Bars
      checkBarType: distance
      layer: [Default]
      mainHealtSliderInfoOnScreenGameObject: Hud/Panel
      mainHealtSliderInfoOnScreen: Hud/Panel
  Hud:
    Canvas: {referenceSize: [0, 0]}
    children:
      Bars: {}
      Panel:
        AIHealtSliderInfo: {healthSlider: Health, nameText: Name, shieldSlider: Shield}
        children: {Health: {Slider: }, Name: {Label: }, Shield: {Slider: }}
  BarTemplate:
    Widget: {size: [80, 12]}
    AIHealtSliderInfo: {healthSlider: Health, nameText: Name, sliderBackground: ., shieldSlider: Shield}
    Picture: {}
    children: {Health: {Slider: }, Name: {Label: }, Shield: {Slider: }}
  Dummy: {position: [0, 0, 10], BoxCollider: {size: [1, 2, 1]}}
  Crate: {position: [3, 0, 10], BoxCollider: {size: [1, 1, 1]}}
)");
    healthBarManagementSystem& registry = *findComponent<healthBarManagementSystem>();
    // Bound while the scene holds a single projector. Tests that add a second player therefore
    // still mean the first one when they use this name.
    playerHealthBarManagementSystem& projector = *findComponent<playerHealthBarManagementSystem>();
    Ref<SceneObject> barTemplate = findObject("BarTemplate");
    Camera& eye = *findComponent<Camera>();

    // One frame passes before any test body, so that bars are registered with components that are
    // already running. A test that adds another projector runs a frame of its own for the same
    // reason.
    HealthBarsTest() { runFrames(1); }

    // Registers 100 health and 50 shield under the owner's name. With `located` false the bar
    // waits until the camera has looked at its owner. The last two arguments stay false here: the
    // first of them hands the target to the shared panel, the second makes the bar a circle, and
    // tests that need either call the registry directly.
    int registerBar(const std::string& owner, bool located = true, Vec3 offset = {}) {
        return registry.addNewTargetSlider(findObject(owner), barTemplate, offset, 100, 50, owner, Color::white,
                                           Color::red, located, false, false);
    }
    // Searches the projector's list, not the registry's, because the bar object belongs to the
    // projector. The result is used without a check, so the ID must still have a bar; a test that
    // expects the bar to be gone has to take its own Ref beforehand.
    SceneObject& barOf(int id) {
        return *projector.healthSliderInfoList.find([&](const healthSliderInfo& it) { return it.ID == id; })
                    ->sliderGameObject;
    }
    bool shown(int id) { return barOf(id).active(); }

    // A guard with a full bar at 2 m and a "!" state icon at `markHeight`, shown at its size in the world, the icons
    // seen from the eye.
    int guardWithStateIcon(float markHeight) {
        // The text passes through fmt::format, so literal braces are doubled and the single pair
        // takes `markHeight`. The mark starts inactive and appears only through the call that sets
        // the state by its name, "Surprised".
        spawnFromText(fmt::format(R"(
objects:
  Guard:
    characterStateIconSystem:
      characterStateInfoList: [{{Name: Surprised, stateIcon: Guard/Mark}}]
    children:
      Mark: {{active: false, position: [0, {}, 0], WorldLabel: {{text: "!", fontSize: 0.6}}}}
)",
                                  markHeight));
        // The bar is anchored 2 m over the guard's feet, so a `markHeight` slightly above 2 puts
        // the icon's own place right at the bar and the two compete for the same pixels.
        const int id = registry.addNewTargetSlider(findObject("Guard"), barTemplate, {0, 2, 0}, 100, 0, "Guard",
                                                   Color::white, Color::red, true, false, false);
        characterStateIconSystem& icons = *findComponent<characterStateIconSystem>();
        icons.mainCameraTransform = Ref(eye.transform());
        // Kept at its size in the world, which close by would shrink it.
        icons.tallestIconShareOfPicture = 1;
        icons.setCharacterStateIcon("Surprised");
        return id;
    }
};

TEST_F(HealthBarsTest, GivesIDsFromOneAndCarriesAmountsNamesAndColoursToTheBar) {
    // IDs count up from 1 in order of registration, which leaves -1 free as the answer for "no
    // bar".
    EXPECT_EQ(registerBar("Dummy"), 1);
    EXPECT_EQ(registerBar("Crate"), 2);
    runFrames(1);

    SceneObject& bar = barOf(1);
    EXPECT_EQ(bar.name(), "Health Bar Dummy");
    EXPECT_EQ(bar.transform().parent(), findObject("Hud/Bars")->transform());
    // The references into the bar are taken once and read again after the updates below, so the
    // test also shows that an update changes the existing widgets and does not build a new bar.
    const AIHealtSliderInfo& parts = *bar.getComponent<AIHealtSliderInfo>();
    EXPECT_EQ(parts.healthSlider->maxValue, 100);
    EXPECT_EQ(parts.healthSlider->value(), 100);
    EXPECT_EQ(parts.shieldSlider->value(), 50);
    EXPECT_EQ(parts.nameText->text, "Dummy");
    EXPECT_EQ(parts.sliderBackground->color, Color::red);

    // No frame runs between these calls and the checks: the registry passes each change on to the
    // bar at once. Raising the maximum to 120 leaves the amount at 40, and only the widgets of bar
    // 1 change.
    registry.updateSliderAmount(1, 40);
    registry.updateSliderMaxValue(1, 120);
    registry.setShieldSliderAmount(1, 10);
    registry.udpateSliderInfo(1, "Target", Color::green, Color::blue);
    registry.updateSliderAmount(99, 1);  // An ID that nobody has changes nothing.
    EXPECT_EQ(parts.healthSlider->value(), 40);
    EXPECT_EQ(parts.healthSlider->maxValue, 120);
    EXPECT_EQ(parts.shieldSlider->value(), 10);
    EXPECT_EQ(parts.nameText->text, "Target");
    EXPECT_EQ(parts.nameText->color, Color::green);
    EXPECT_EQ(barOf(2).getComponent<AIHealtSliderInfo>()->healthSlider->value(), 100);
}

TEST_F(HealthBarsTest, ACircleFillsByTheAmountOverTheMaximumAndThePanelFollowsIt) {
    spawnFromText(R"(
objects:
  CircleTemplate:
    Widget: {size: 24}
    AIHealtSliderInfo: {circleHealthSlider: Ring, nameText: Name}
    children: {Ring: {Picture: {fillDirection: Clockwise, round: true, ring: 3}}, Name: {Label: }}
)");
    // The panel in the scene has a straight slider only. It gets a ring here, parented to the
    // panel, so that there is a picture in which to see the amount of a circular target.
    AIHealtSliderInfo& panel = *findObject("Hud/Panel")->getComponent<AIHealtSliderInfo>();
    panel.circleHealthSlider =
        Ref(SceneObject::create("Ring", Ref(findObject("Hud/Panel")->transform())).addComponent<Picture>());
    projector.useHealthSlideInfoOnScreen = true;
    // Starts full at 80 of 80, a fill of 1. At 20 the fill is 20 / 80 = 0.25, and when the maximum
    // drops to 40 it becomes 20 / 40 = 0.5. Dropping the maximum must recompute the fill from the
    // amount, not from the old fill.
    const int id = registry.addNewTargetSlider(findObject("Dummy"), findObject("CircleTemplate"), {}, 80, 0, "Dummy",
                                               Color::white, Color::red, true, true, true);
    runFrames(2);
    const Picture& ring = *barOf(id).getComponent<AIHealtSliderInfo>()->circleHealthSlider;
    EXPECT_EQ(ring.fill, 1);

    registry.updateSliderAmount(id, 20);
    EXPECT_FLOAT_EQ(ring.fill, 0.25f);
    registry.updateSliderMaxValue(id, 40);
    EXPECT_FLOAT_EQ(ring.fill, 0.5f) << "the amount stays 20";
    EXPECT_FLOAT_EQ(panel.circleHealthSlider->fill, 0.5f);
}

TEST_F(HealthBarsTest, ASwitchedOffRegistryAnswersMinusOneAndTheOwnersCallsDoNothing) {
    // Switched off before the health component is added, since that component asks for its bar by
    // itself when it starts. The -1 it gets then goes along with its later calls, so the damage
    // below must neither fail nor create an entry in either list.
    registry.showSlidersActive = false;
    health& owner = findObject("Dummy")->addComponent<health>([&](health& it) {
        it.settings.useHealthSlider = true;
        it.settings.enemyHealthSlider = barTemplate;
        it.healthBarManager = Ref(registry);
    });
    runFrames(1);
    EXPECT_EQ(owner.getHealthID(), -1);
    owner.TakeDamage(10);
    EXPECT_EQ(registry.healthSliderInfoList.count(), 0);
    EXPECT_EQ(projector.healthSliderInfoList.count(), 0);
}

TEST_F(HealthBarsTest, InDistanceModeABarShowsOnlyNearerThanTheRange) {
    const int id = registerBar("Dummy");
    // The eye is at z = -10 and the owner is set to the eye's height, so `distance - 10` as z
    // makes the distance exact. A range of 200 applies: 199 shows, 200 itself is already out, and
    // 150 proves that a hidden bar comes back. The last pass leaves the owner at z = 140, the
    // point used in the placement check after the loop.
    for (const auto& [distance, visible] : {std::pair{199.0f, true}, {200.0f, false}, {150.0f, true}}) {
        findObject("Dummy")->transform().setPosition({0, 1, distance - 10});
        runFrames(2);
        EXPECT_EQ(shown(id), visible) << distance;
    }
    // On an overlay the bar sits on its owner's screen point, here without an offset.
    EXPECT_TRUE(isNear(barOf(id).transform().position(), eye.worldToScreen({0, 1, 140}), 0.01f));
}

TEST_F(HealthBarsTest, InRaycastModeAWallHidesTheBarButTheOwnersOwnColliderDoesNot) {
    projector.checkBarType = checkBarTypes::raycast;
    const int id = registerBar("Dummy");
    runFrames(2);
    EXPECT_TRUE(shown(id)) << "the ray from one metre above the owner starts inside its own collider";

    SceneObject& wall = SceneObject::create("Wall");
    // The wall is centred on the line between the eye at z = -10 and the point one metre above the
    // owner at z = 10, both at height 1. It is the one thing added between the two checks, so the
    // bar can vanish only because of it.
    wall.transform().setPosition({0, 1, 0});
    wall.addComponent<BoxCollider>([](BoxCollider& it) { it.setSize({4, 4, 0.2f}); });
    runFrames(2);
    EXPECT_FALSE(shown(id));

    // Deactivating the wall takes its collider out of the ray's way without destroying anything,
    // and the bar must recover by itself: being blocked is judged anew and not remembered.
    wall.setActive(false);
    runFrames(2);
    EXPECT_TRUE(shown(id));
}

TEST_F(HealthBarsTest, ABarShowsOnlyOnceItsOwnerWasLookedAtAndNeverBehindTheCamera) {
    // This mode takes distance and walls out of the question, leaving two conditions to test:
    // whether the owner has been looked at, and whether it is in front of the camera.
    projector.checkBarType = checkBarTypes::always_visible;
    // Passes false for `located`. The crate is only about 8.5 degrees off the line of sight (3 m
    // aside at 20 m), so being roughly ahead is not enough to count as looked at.
    const int id = registerBar("Crate", false);
    runFrames(2);
    EXPECT_FALSE(shown(id)) << "the camera looks past the crate";

    eye.transform().lookAt({3, 0, 10});
    runFrames(2);
    EXPECT_TRUE(shown(id));

    // Turns the camera to the opposite direction along z. The crate has been looked at by now, so
    // a bar that hides here does so because its owner is behind the camera.
    eye.transform().lookAt({3, 0, -30});
    runFrames(2);
    EXPECT_FALSE(shown(id));
}

TEST_F(HealthBarsTest, ThePanelShowsTheTargetNearestTheCentreAndHidesWhenNoneIsInView) {
    projector.useHealthSlideInfoOnScreen = true;
    // Both targets pass true for the panel. Dummy is level with the line of sight sideways and
    // Crate 3 m off it, so the panel has to choose Dummy. The different maximums and the 70 set
    // below make it plain whose numbers it shows.
    const int dummy = registry.addNewTargetSlider(findObject("Dummy"), barTemplate, {}, 100, 0, "Dummy", Color::white,
                                                  Color::red, true, true, false);
    registry.addNewTargetSlider(findObject("Crate"), barTemplate, {}, 60, 0, "Crate", Color::white, Color::red, true,
                                true, false);
    registry.updateSliderAmount(dummy, 70);
    runFrames(2);

    const Ref<SceneObject> panelObject = findObject("Hud/Panel");
    const AIHealtSliderInfo& panel = *panelObject->getComponent<AIHealtSliderInfo>();
    EXPECT_TRUE(panelObject->active());
    EXPECT_EQ(panel.nameText->text, "Dummy");
    EXPECT_EQ(panel.healthSlider->value(), 70);
    EXPECT_FALSE(shown(dummy)) << "a bar of the panel never shows by itself";

    // Read back without a frame: a new amount for the target on display goes straight to the
    // panel, while the choice of target and the panel's visibility are checked only after frames.
    registry.updateSliderAmount(dummy, 55);
    EXPECT_EQ(panel.healthSlider->value(), 55);
    registry.enableHealhtBars();
    runFrames(2);
    EXPECT_FALSE(shown(dummy)) << "not even when every bar is switched on";

    // Looking at x = 2.5 puts Crate half a metre to the side and Dummy two and a half, both a
    // metre below the line of sight. The centre now lies nearer to Crate and the panel must change
    // over.
    eye.transform().lookAt({2.5f, 1, 10});
    runFrames(2);
    EXPECT_EQ(panel.nameText->text, "Crate");

    eye.transform().lookAt({0, 1, -30});
    runFrames(2);
    EXPECT_FALSE(panelObject->active());
}

TEST_F(HealthBarsTest, AnOwnerThatIsGoneLosesItsBarAtTheNextStepForEveryPlayer) {
    SceneObject& second = SceneObject::create("Second Player");
    playerHealthBarManagementSystem& other =
        second.addComponent<playerHealthBarManagementSystem>([&](playerHealthBarManagementSystem& it) {
            it.mainCamera = Ref(eye);
            it.mainCameraTransform = Ref(eye.transform());
            it.playerGameObject = Ref(second);
            it.healtSlidersParent = Ref(findObject("Hud/Bars")->transform());
            it.checkBarType = checkBarTypes::distance;
        });
    runFrames(1);
    const int id = registerBar("Dummy");
    registerBar("Crate");
    runFrames(1);
    // Held before the owner is destroyed, because `barOf` could not find the bar afterwards. A Ref
    // turns false when its object is gone, which is how the test sees that the bar object itself
    // went and not just its list entry.
    const Ref<SceneObject> bar = Ref(barOf(id));
    ASSERT_EQ(other.healthSliderInfoList.count(), 2);

    destroy(findObject("Dummy"));
    runFrames(2);
    EXPECT_FALSE(bar);
    // The entry has to go from the registry and from both projectors. Each list held two and keeps
    // the one for Crate.
    EXPECT_EQ(projector.healthSliderInfoList.count(), 1);
    EXPECT_EQ(other.healthSliderInfoList.count(), 1);
    EXPECT_EQ(registry.healthSliderInfoList.count(), 1);
}

TEST_F(HealthBarsTest, APlayerWithoutAHudPanelGetsNoBarsAndLooksForItOnlyOnce) {
    SceneObject& second = SceneObject::create("Second Player");
    playerHealthBarManagementSystem& other =
        second.addComponent<playerHealthBarManagementSystem>([&](playerHealthBarManagementSystem& it) {
            it.mainCamera = Ref(eye);
            it.mainCameraTransform = Ref(eye.transform());
            it.playerGameObject = Ref(second);
            it.checkBarType = checkBarTypes::distance;
        });
    runFrames(1);
    registerBar("Dummy");
    EXPECT_EQ(projector.healthSliderInfoList.count(), 1);
    EXPECT_EQ(other.healthSliderInfoList.count(), 0);

    // The search ran once: a panel that turns up later is not looked for again.
    other.healtSlidersParent = Ref(findObject("Hud/Bars")->transform());
    // The parent is valid by now, so the second bar would appear if the projector looked at the
    // field again on each registration. It stays at zero because the failed search settled the
    // matter.
    registerBar("Crate");
    EXPECT_EQ(projector.healthSliderInfoList.count(), 2);
    EXPECT_EQ(other.healthSliderInfoList.count(), 0);
}

TEST_F(HealthBarsTest, APlayerWithoutAPanelSetFindsItInItsHudRegistry) {
    SceneObject& second = SceneObject::create("Second Player");
    // The panel is found by the element's name, "Health Bar Info", along the way from the player's
    // components manager to its HUD registry. The projector on the same object is left without a
    // parent, so this lookup is its only source, and it stores what it finds in its own field.
    showGameInfoHud& hud = second.addComponent<showGameInfoHud>([&](showGameInfoHud& it) {
        it.hudElements.add({.name = "Health Bar Info", .hudParent = findObject("Hud/Bars")});
    });
    second.addComponent<playerComponentsManager>().gameInfoHudManager = Ref(hud);
    playerHealthBarManagementSystem& other =
        second.addComponent<playerHealthBarManagementSystem>([&](playerHealthBarManagementSystem& it) {
            it.mainCamera = Ref(eye);
            it.mainCameraTransform = Ref(eye.transform());
            it.playerGameObject = Ref(second);
            it.checkBarType = checkBarTypes::distance;
        });
    runFrames(1);
    registerBar("Dummy");
    ASSERT_EQ(other.healthSliderInfoList.count(), 1);
    EXPECT_EQ(other.healtSlidersParent, Ref(findObject("Hud/Bars")->transform()));
    EXPECT_TRUE(other.healthSliderInfoList[0].sliderGameObject->transform().isWithin(other.healtSlidersParent));
}

TEST_F(HealthBarsTest, PausingHidesTheBarsAndStopsPlacingThem) {
    const int id = registerBar("Dummy");
    const Ref<SceneObject> bars = findObject("Hud/Bars");
    runFrames(2);
    const Vec3 placed = barOf(id).transform().position();

    registry.pauseOrResumeShowHealthSliders(true);
    // The owner moves while paused so that a bar still being placed would give itself away by a
    // new position. After resuming, the same move must show in the bar, since it was put off and
    // not lost.
    findObject("Dummy")->transform().setPosition({2, 0, 10});
    runFrames(2);
    EXPECT_FALSE(bars->active());
    EXPECT_TRUE(isNear(barOf(id).transform().position(), placed));

    registry.pauseOrResumeShowHealthSliders(false);
    runFrames(2);
    EXPECT_TRUE(bars->active());
    EXPECT_FALSE(isNear(barOf(id).transform().position(), placed));
}

TEST_F(HealthBarsTest, AResurrectedOwnerKeepsTheBarItHadThroughItsDeath) {
    health& owner = findObject("Dummy")->addComponent<health>([&](health& it) {
        // The health component registers its own bar at its start, which takes ID 1. With removal
        // on death switched off, the same entry has to last through the death, and its amount must
        // be back at 100 after the resurrection.
        it.settings.useHealthSlider = true;
        it.settings.enemyHealthSlider = barTemplate;
        it.settings.removeHealthBarSliderOnDeath = false;
        it.healthBarManager = Ref(registry);
    });
    runFrames(1);
    ASSERT_EQ(owner.getHealthID(), 1);
    owner.TakeDamage(500);
    runFrames(1);
    owner.resurrect();
    runFrames(1);
    EXPECT_EQ(owner.getHealthID(), 1);
    EXPECT_EQ(registry.healthSliderInfoList.count(), 1);
    EXPECT_EQ(projector.healthSliderInfoList.count(), 1);
    EXPECT_EQ(barOf(1).getComponent<AIHealtSliderInfo>()->healthSlider->value(), 100);

    // A bar removed at the death comes back as a new one.
    owner.settings.removeHealthBarSliderOnDeath = true;
    run(0.5s);  // The same hitter counts once for a moment.
    owner.TakeDamage(500);
    runFrames(1);
    EXPECT_EQ(projector.healthSliderInfoList.count(), 0);
    // No frame is needed: the resurrection registers the new bar at once. It gets ID 2, so the
    // number of a removed bar is not given out again.
    owner.resurrect();
    EXPECT_EQ(owner.getHealthID(), 2);
    EXPECT_EQ(projector.healthSliderInfoList.count(), 1);
}

TEST_F(HealthBarsTest, TheBarOfOneBehindANearerOwnerHidesWhereItWouldLieOverHisFigure) {
    // The bars are anchored 2 m over their owners' feet, the camera 1 m up: one 30 m farther lies on the screen over
    // the near one's head, lower than the near one's bar and clear of it.
    spawnFromText("objects: {Near: {position: [0, 0, 0]}, Far: {position: [0, 0, 30]}}");
    const int nearId = registerBar("Near", true, {0, 2, 0});
    const int farId = registerBar("Far", true, {0, 2, 0});
    Transform& far = findObject("Far")->transform();
    // Seen from the eye, 12 m aside at 40 m equals 3 m aside at the near owner's 10 m, well clear
    // of him, while 0.3 m shrinks to under 8 cm and stays behind him. The third case also shows
    // that a bar that was visible hides again.
    for (const auto& [farAt, farShown] : {std::pair{Vec3{0, 0, 30}, false},  // right behind him
                                          {Vec3{12, 0, 30}, true},  // well beside him
                                          {Vec3{0.3f, 0, 30}, false}}) {
        far.setPosition(farAt);
        runFrames(3);
        EXPECT_TRUE(shown(nearId)) << farAt.x;
        EXPECT_EQ(shown(farId), farShown) << farAt.x;
    }
}

TEST_F(HealthBarsTest, AStateIconOverTheOwnerStandsAFewPixelsAboveItsBarAtAnyDistance) {
    const int id = guardWithStateIcon(2.1f);
    characterStateIconSystem& icons = *findComponent<characterStateIconSystem>();
    Transform& mark = findObject("Guard/Mark")->transform();
    // The lower edge of the drawn text relative to the mark's origin, turned positive. The helper
    // allows the icon the whole picture height, so the mark keeps scale 1 and this world distance
    // can be used unscaled.
    const float markBelowOrigin = -findComponent<WorldLabel>()->rect().y;

    // At its own height in the world the mark would stand behind the bar at each of these distances.
    for (const float distance : {40.0f, 20.0f, 6.0f}) {
        findObject("Guard")->transform().setPosition({0.5f, 0, distance - 10});
        runFrames(2);
        ASSERT_TRUE(shown(id)) << distance;
        // The rectangle is optional and `value()` needs one to be there, hence the assertion just
        // before that the bar is shown. Screen y grows upwards, so `bar.y + bar.height` is the
        // upper edge on which the icon's gap is measured. The guard stands half a metre off the
        // centre so that the sideways check means something.
        const Rect bar = projector.shownBarScreenRect(findObject("Guard")->transform()).value();
        const Vec3 foot = eye.worldToScreen(mark.position() - Vec3(0, markBelowOrigin, 0));
        EXPECT_NEAR(foot.y, bar.y + bar.height + icons.iconPixelsAboveHealthBar, 0.5f) << distance;
        EXPECT_NEAR(foot.x, bar.center().x, 0.5f) << distance;
    }

    // Without its bar the icon is back at its own height over the owner.
    registry.setSliderVisibleState(id, false);
    // Only the bar is hidden and the icon stays. The local position must be exactly the authored
    // one again, so the shift above the bar may not pile up in it from frame to frame.
    runFrames(2);
    EXPECT_TRUE(isNear(mark.localPosition(), {0, 2.1f, 0}));
}

TEST_F(HealthBarsTest, AStateIconOverAnOwnerCloseByStaysInsideThePicture) {
    const int id = guardWithStateIcon(2.25f);
    characterStateIconSystem& icons = *findComponent<characterStateIconSystem>();
    Transform& mark = findObject("Guard/Mark")->transform();
    const Rect drawn = findComponent<WorldLabel>()->rect();
    const float pictureTop = eye.pixelRect().y + eye.pixelRect().height;

    // Close by, the bar stands so near the top of the picture that the icon above it would be cut off by the edge:
    // it stands beside the bar instead, whole in the picture, and with its bar hidden it comes down inside the edge.
    for (const float distance : {2.6f, 2.2f}) {
        findObject("Guard")->transform().setPosition({0.5f, 0, distance - 10});
        // The previous pass ended with the bar hidden, so it has to be switched on again before
        // the two can be compared side by side.
        registry.setSliderVisibleState(id, true);
        runFrames(2);
        ASSERT_TRUE(shown(id)) << distance;
        const Rect bar = projector.shownBarScreenRect(findObject("Guard")->transform()).value();
        const float scale = mark.worldScale().y;
        // The drawn rectangle is in the mark's local units, so its edges are scaled before being
        // projected. The guard faces a level camera with the mark 1.25 m above the eye: at 2.2 m
        // that is about 30 degrees up, which is why the upper edge of the picture comes into play.
        const Vec3 top = eye.worldToScreen(mark.position() + Vec3(0, (drawn.y + drawn.height) * scale, 0));
        const Vec3 left = eye.worldToScreen(mark.position() + Vec3(drawn.x * scale, 0, 0));
        EXPECT_LE(top.y, pictureTop - icons.iconPixelsInsidePicture + 0.5f) << distance;
        EXPECT_GE(left.x, bar.x + bar.width) << distance;

        registry.setSliderVisibleState(id, false);
        runFrames(2);
        // Measured again after the bar is hidden. Now the icon need not keep clear of anything, so
        // its top must lie exactly at the inset from the edge, not merely somewhere below it.
        const Vec3 alone = eye.worldToScreen(mark.position() + Vec3(0, (drawn.y + drawn.height) * scale, 0));
        EXPECT_NEAR(alone.y, pictureTop - icons.iconPixelsInsidePicture, 0.5f) << distance;
    }
}

TEST_F(HealthBarsTest, AStateIconOverAnOwnerCloseByShrinksToItsShareOfThePicture) {
    guardWithStateIcon(2.25f);
    characterStateIconSystem& icons = *findComponent<characterStateIconSystem>();
    // Replaces the 1 that the helper set, which would have allowed any size. The limit in pixels
    // follows from the height of the picture, so the test holds at any resolution.
    icons.tallestIconShareOfPicture = 0.07f;
    Transform& mark = findObject("Guard/Mark")->transform();
    const float tallest = eye.pixelRect().height * icons.tallestIconShareOfPicture;
    const Rect drawn = findComponent<WorldLabel>()->rect();
    // Reads the mark's position and scale on each call, as both change with the distance. The
    // result is the height really drawn, which is then compared with the limit and with the height
    // that the icon system reports.
    const auto pixelHeight = [&] {
        const Vec3 foot = eye.worldToScreen(mark.position() + Vec3(0, drawn.y * mark.worldScale().y, 0));
        const Vec3 top =
            eye.worldToScreen(mark.position() + Vec3(0, (drawn.y + drawn.height) * mark.worldScale().y, 0));
        return top.y - foot.y;
    };

    // Far off it keeps its size in the world; close by it takes no more than its share.
    for (const auto& [distance, shrunk] : {std::pair{40.0f, false}, {6.0f, true}, {3.0f, true}}) {
        findObject("Guard")->transform().setPosition({0.5f, 0, distance - 10});
        runFrames(2);
        EXPECT_EQ(mark.worldScale().y < 0.99f, shrunk) << distance;
        EXPECT_LE(pixelHeight(), tallest + 0.5f) << distance;
        EXPECT_NEAR(icons.currentIconPixelHeight, pixelHeight(), 0.5f) << distance;
    }

    // Hidden, it is back at its own size for the next time it shows.
    icons.disableCharacterStateIcon();
    EXPECT_TRUE(isNear(mark.localScale(), Vec3::one));
}

}  // namespace
}  // namespace Velmora
