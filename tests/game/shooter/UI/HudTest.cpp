/*
 * Enters the real range scene and checks what the screen shows: health, ammunition, hit markers,
 * radar, notices, held lines and the two weapon choosers. Tests change the player or raise events,
 * let frames pass, and read the labels, pictures and transforms found by name. Taps and key
 * presses run the other way, from the screen to the events that `hear` collects.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/Rendering/Camera.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/WidgetGroup.h"
#include "game/UI/HeldQuestionLine.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/UI/Radar/Radar.h"
#include "game/shooter/Weapons/PlayerWeapon.h"
#include "tests/game/shooter/ScreenTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

/// The screen of a real location.
class HudTest : public ScreenTest {
protected:
    static constexpr int rifleSlot = 2;

    // `objects` is put below "objects:" with an indent of two. Further lines need the same indent
    // to stay in that list; one without it, such as "edit:", becomes a key of the scene itself.
    static void enter(const std::string& objects = "") {
        enterScene("Range", "include: [game/scenes/range.yaml]\nobjects:\n  " + objects);
        run(1s);
    }

    static PlayerBehaviour& player() { return *PlayerBehaviour::instance; }
    // Turns a place seen from the player, with z ahead and x to the right, into a world position.
    static Vec3 nearPlayer(Vec3 local) { return player().transform().pointToWorld(local); }
    static PlayerWeapon& takeRifle() {
        player().SetCurrentWeapon(rifleSlot);
        // The rifle must be in hand before the current weapon is read.
        run(1s);
        return *player().CurrentWeaponBehaviour();
    }
};

// Halves go to the even number: 72.5 shows as 72 and 73.5 as 74. The bar is not rounded and fills
// to 0.725. The case of 0 stands last, as it takes all his health.
TEST_F(HudTest, HitPointsAreRoundedToTheEvenNeighbour) {
    enter();
    for (const auto& [hp, text] : {std::pair{72.5f, "72HP"}, {73.5f, "74HP"}, {0.0f, "0HP"}}) {
        player().AddDeltaHP(hp - player().GetCurrentHP());
        EXPECT_EQ(get<Label>("HealthBar/Text").text, text);
        EXPECT_FLOAT_EQ(get<Picture>("HealthBar/Fill").fill, hp / 100);
    }
}

TEST_F(HudTest, TheCounterAndTheWeaponControlsShowOnlyWithAWeaponInHand) {
    // Everything is hidden during the pause, so whatever shows afterwards was decided anew on
    // resuming.
    const auto pauseAndResume = [] {
        Events::GamePauseRequested.Call();
        EXPECT_FALSE(shown("Ammo") || shown("Armed"));
        Events::GameResumeRequested.Call();
    };
    enter();
    PlayerWeapon& rifle = takeRifle();
    rifle.SetBullet(40, 7);
    pauseAndResume();
    EXPECT_TRUE(shown("Ammo") && shown("Armed"));
    // Magazine first, then reserve, the reverse of the order in which `SetBullet` takes them.
    EXPECT_EQ(get<Label>("Ammo/Text").text, "7/40");

    rifle.SetBullet(-3, -1);
    // Raised by hand to make the counter read the rifle again; counts below zero must show as 0.
    Events::PlayerFire.Call();
    EXPECT_EQ(get<Label>("Ammo/Text").text, "0/0");

    player().HideCurrentWeapon();
    run(1s);
    pauseAndResume();
    EXPECT_FALSE(shown("Ammo") || shown("Armed"));
}

TEST_F(HudTest, AMarkerPointsAtEachShooterUntilASecondAfterItsLastHitAndABulletWithoutOneLeavesNone) {
    enter();
    object("CameraRig").transform().rotate(Vec3::up, 30);
    runFrames();
    const Transform& markers = object("HitMarkers").transform();
    const auto shotBy = [](Ref<Transform> shooter) {
        const Ref<AbstractProjectile> bullet =
            instantiate(loadTemplate("game/projectiles/bullet.yaml"))->getComponent<AbstractProjectile>();
        bullet->SetMasterOfBullet(shooter);
        Events::PlayerBulletHit.Call(bullet);
    };
    shotBy(nullptr);
    EXPECT_EQ(markers.childCount(), 0);

    // A second hit by the same shooter turns its marker and holds it; another shooter gets its own.
    Transform& shooter = SceneObject::create("Shooter").transform();
    Transform& other = SceneObject::create("Other").transform();
    // Angles grow to the left: behind is 180, right is -90 and left is 90. The second pass must
    // turn the existing marker, so the count stays at 1.
    for (const auto& [place, turn] : {std::pair{Vec3(0, 0, -5), 180.0f}, {Vec3(5, 0, 0), -90.0f}}) {
        shooter.setPosition(nearPlayer(place));
        shotBy(shooter);
        ASSERT_EQ(markers.childCount(), 1);
        EXPECT_NEAR(deltaAngle(markers.child(0).eulerAngles().z, turn), 0, 0.1f);
        run(0.6s);
    }
    other.setPosition(nearPlayer({-5, 0, 0}));
    shotBy(other);
    EXPECT_EQ(markers.childCount(), 2);
    EXPECT_NEAR(deltaAngle(markers.child(1).eulerAngles().z, 90), 0, 0.1f);
    // The shooter last hit at 0.6 s and the other at 1.2 s. Now, at 2.1 s, the first is 1.5 s old
    // and gone, while the second is 0.9 s old and stays until it passes a second.
    run(0.9s);
    EXPECT_EQ(markers.childCount(), 1);
    run(0.2s);
    EXPECT_EQ(markers.childCount(), 0);
}

TEST_F(HudTest, AMarkerKeepsPointingAtTheShooterWhileTheViewTurns) {
    enter();
    const Transform& markers = object("HitMarkers").transform();
    Transform& shooter = SceneObject::create("Shooter").transform();
    shooter.setPosition(nearPlayer({0, 0, 8}));
    const Ref<AbstractProjectile> bullet =
        instantiate(loadTemplate("game/projectiles/bullet.yaml"))->getComponent<AbstractProjectile>();
    bullet->SetMasterOfBullet(shooter);
    Events::PlayerBulletHit.Call(bullet);
    ASSERT_EQ(markers.childCount(), 1);
    EXPECT_NEAR(deltaAngle(markers.child(0).eulerAngles().z, 0), 0, 0.5f);

    // Turned to the right, and then round, the shooter is on the left of the screen and then behind, with no new hit.
    const float start = Camera::main()->transform().eulerAngles().y;
    for (const float turned : {90.0f, 180.0f}) {
        object("CameraRig").transform().rotate(Vec3::up, 90);
        runFrames();
        // Makes sure that the view itself has turned as far as meant, so that a wrong angle below
        // can only come from the marker.
        ASSERT_NEAR(deltaAngle(start + turned, Camera::main()->transform().eulerAngles().y), 0, 1) << turned;
        EXPECT_NEAR(deltaAngle(markers.child(0).eulerAngles().z, turned), 0, 1) << turned;
    }
}

TEST_F(HudTest, BlipsTurnWithThePlayerStopAtTheRimAndGoWithTheirObjects) {
    enter();
    const Transform& blips = object("Blips").transform();
    // The scene has blips of its own. A new one is added behind them, so this count is also its
    // index.
    const int others = blips.childCount();
    const Ref<SceneObject> target = spawnFromText(R"(
CombatUnit: {combatUnitImageSetting: game/settings/alliances.yaml}
ObjectRadarableObject: {RadarableImagePrefab: game/ui/blips/unit.yaml}
)");
    runFrames();
    const Transform& blip = blips.child(others);
    EXPECT_EQ(blip.getComponent<Picture>()->color, target->getComponent<CombatUnit>()->CombatUnitImageData()->color);

    // The way a blip can go from the centre before its own edge meets the rim.
    const float room = (Widget::of(blips).size().y - Widget::of(blip).size().y) / 2;
    const float range = object("Radar").getComponent<UI::Radar>()->radarRadius;
    player().transform().setEulerAngles({0, 70, 0});
    // Half the range ahead gives half the way up. At 1.6 times the range to the right the blip
    // stops at the full way. The player is turned by 70 degrees, so both hold only if the radar
    // turns with him.
    for (const auto& [place, expected] :
         {std::pair{Vec3(0, 0, range / 2), Vec3(0, 0.5f, 0)}, {Vec3(range * 1.6f, 0, 0), Vec3(1, 0, 0)}}) {
        target->transform().setPosition(nearPlayer(place));
        runFrames();
        EXPECT_TRUE(isNear(blip.localPosition(), expected * room, 0.2f));
    }

    destroy(target);
    runFrames(2);
    EXPECT_EQ(blips.childCount(), others);

    // This template has no picture to colour, so the object is reported and gets no blip.
    expectError("RadarableObject: RadarableImagePrefab has to have Image Component.");
    spawnFromText("ObjectRadarableObject: {RadarableImagePrefab: game/ui/title.yaml}");
    runFrames();
    EXPECT_EQ(blips.childCount(), others);
}

TEST_F(HudTest, TheHeadshotNoticeFadesInHoldsAndFadesOut) {
    enter();
    const WidgetGroup& notice = get<WidgetGroup>("Headshot/Notice");
    EXPECT_EQ(notice.alpha, 0);
    Events::EnemyHeadshot.Call();
    run(1s);
    Events::ZombieHeadshot.Call();
    // The notice is still full 1.7 s after the second headshot, and half a second later it is
    // gone. Both kinds of headshot feed the same notice.
    run(1.7s);
    EXPECT_EQ(notice.alpha, 1);
    run(0.5s);
    EXPECT_EQ(notice.alpha, 0);
}

TEST_F(HudTest, OfTwoThatHoldTheirQuestionsBackTheLaterIsHeardUntilItLetsGo) {
    enter("Gate: {AudioSource: }\n  Stand: {AudioSource: }");
    using Quillmark::HeldQuestionLine;
    // Lines are kept per component; any component will do as the holder, and an `AudioSource` is a
    // simple one to spawn.
    Component& gate = get<AudioSource>("Gate");
    Component& stand = get<AudioSource>("Stand");
    const auto said = [] { return shown("HeldQuestion/Plate") ? get<Label>("HeldQuestion/Plate/Text").text : ""; };

    HeldQuestionLine::Hold(gate, "The gate waits");
    HeldQuestionLine::Hold(stand, "The stand waits");
    EXPECT_EQ(said(), "The stand waits");
    // The gate holds again at every look, and the stand at every step: neither takes the line from the other.
    HeldQuestionLine::Hold(gate, "The gate waits");
    EXPECT_EQ(said(), "The stand waits");
    HeldQuestionLine::Release(stand);
    EXPECT_EQ(said(), "The gate waits");
    // Letting go twice must not take away the line of the other holder.
    HeldQuestionLine::Release(stand);
    EXPECT_EQ(said(), "The gate waits");

    // A holder that is destroyed without letting go must not leave its line on the screen.
    destroy(object("Gate"));
    runFrames(2);
    EXPECT_FALSE(shown("HeldQuestion/Plate"));
}

TEST_F(HudTest, ALineThatAsksNothingIsSaidButHoldsNoQuestionBack) {
    enter("Gate: {AudioSource: }\n  Stand: {AudioSource: }");
    using Quillmark::HeldQuestionLine;
    Component& gate = get<AudioSource>("Gate");
    Component& stand = get<AudioSource>("Stand");

    HeldQuestionLine::Tell(gate, "Walk up to the gate to open it");
    EXPECT_TRUE(shown("HeldQuestion/Plate"));
    EXPECT_FALSE(HeldQuestionLine::IsHolding());
    HeldQuestionLine::Hold(stand, "The stand waits");
    EXPECT_TRUE(HeldQuestionLine::IsHolding());
    HeldQuestionLine::Release(stand);
    EXPECT_FALSE(HeldQuestionLine::IsHolding());
    // Walked up to in a fight, the same gate holds its question back with its line.
    HeldQuestionLine::Hold(gate, "The gate waits");
    EXPECT_TRUE(HeldQuestionLine::IsHolding());
    // A told line replaces the question that the same component held, and with it ends the
    // holding.
    HeldQuestionLine::Tell(gate, "Walk up to the gate to open it");
    EXPECT_FALSE(HeldQuestionLine::IsHolding());
    EXPECT_EQ(get<Label>("HeldQuestion/Plate/Text").text, "Walk up to the gate to open it");
}

TEST_F(HudTest, TheWheelTakesTheSlotUnderTheCursorWhenItsKeyIsLetGo) {
    enter("Desktop: game/ui/controls/desktop.yaml\nedit: {Hud: {active: false}}");
    hear(Events::SwapWeaponRequested);
    // The first cursor lies on no slot and gives -1, which the player ignores. The centre of slot
    // 2 is worked out before the loop, while the wheel is still closed; `object` finds inactive
    // objects too.
    for (const Vec2 cursor : {Vec2(5, 5), centreOf("WheelSlot 2")}) {
        InputFeed::press(Key::P);
        runFrames(2);
        InputFeed::moveMouseTo(cursor);
        runFrames(2);
        InputFeed::release(Key::P);
        runFrames(2);
    }
    EXPECT_EQ(heard, (Heard{"SwapWeaponRequested -1", "SwapWeaponRequested 2"}));
    EXPECT_FALSE(shown("Desktop/Wheel"));
}

TEST_F(HudTest, OnThePanelATapTakesAWeaponAndALongPressDropsItButNeverBoth) {
    enter("WeaponPanel: game/ui/controls/weaponPanel.yaml");
    takeRifle().SetBullet(40, 7);
    // Cuts the weapons off after the rifle, so slot 3 is empty and has to show neither rounds nor
    // picture.
    player().weaponSettings.AllWeapons.resize(rifleSlot + 1);
    hear(Events::SwapWeaponRequested);
    hear(Events::DropWeaponRequested);

    // Held for 0.9 s the touch is still a tap, for 1.5 s a long press. The tap comes first,
    // because the long press gives the rifle away.
    for (const auto held : {0.9s, 1.5s}) {
        Events::WeaponChooseStartRequest.Call();
        runFrames(2);
        // The panel shows all rounds together: 7 loaded and 40 in reserve.
        EXPECT_EQ(get<Label>("PanelSlot 2/Rounds").text, "47");
        EXPECT_GT(get<Picture>("PanelSlot 2/Weapon").alpha(), 0);
        EXPECT_EQ(get<Label>("PanelSlot 3/Rounds").text, "");
        EXPECT_EQ(get<Picture>("PanelSlot 3/Weapon").alpha(), 0);
        touch(centreOf("PanelSlot 2"));
        run(held);
        lift();
        EXPECT_FALSE(shown("WeaponPanel/Slots"));
    }
    // One event for each touch: the long press must not also choose the weapon when the finger
    // lifts.
    EXPECT_EQ(heard, (Heard{"SwapWeaponRequested 2", "DropWeaponRequested 2"}));
}

}  // namespace
