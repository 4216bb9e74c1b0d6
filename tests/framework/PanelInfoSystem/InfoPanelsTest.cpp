/*
 * Moves a tagged player through overlapping trigger boxes and checks which on-screen panel
 * appears, what it says and where it sits. The first fixture spawns a small stage from inline text
 * and keeps references into it; its tests change public settings, teleport the player, run a few
 * frames, then read the widgets and the panel system's lists. Entering or leaving a trigger adds
 * or removes its entry in those lists, and the entry currently chosen decides the panel's text and
 * place. The second fixture repeats the basic case with the framework's own templates in place of
 * the inline stage.
 */
#include "engine/Assets/Image.h"
#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetGroup.h"
#include "framework/PanelInfoSystem/infoPanelOnScreenSystem.h"
#include "framework/PanelInfoSystem/playerInfoPanelOnScreenSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A player walking on z towards a crate 4 m ahead of a camera, with the player's two kinds of panel: "Default",
/// which follows what it is about, and "Big", which sits at a fixed place top left. The crate's trigger reads "Press"
/// and the key of "Activate Device"; a sign to the right has a trigger of its own about a lamp beside it, in the
/// "Big" kind. The two triggers overlap between them.
class InfoPanelsTest : public EngineTest {
protected:
    // Member initializers run before this body, so the stage is already spawned when the picture
    // size is set.
    InfoPanelsTest() {
        options().width = 320;
        options().height = 180;
    }

    // Has to stay the first member: the references below are looked up in the spawned scene, and
    // members are initialized in the order they are declared.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Input:
    inputManager:
      multiAxesList: [{axesName: Devices, axes: [{Name: Activate Device, key: E}]}]
  Eye: {position: [0, 1.5, -6], Camera: {background: Color, backgroundColor: "#6b7d99"}}
  Sun: {rotation: [50, 30, 0], Light: }
  Player:
    tag: Player
    position: [0, 0.5, -30]
    SphereCollider: {radius: 0.4}
    Rigidbody: {kinematic: true}
    playerInputManager: {}
    playerComponentsManager: {mainPlayerInputManager: ., mainPlayerInfoPanelOnScreenSystem: Panels}
  Panels:
    playerInfoPanelOnScreenSystem:
      mainCamera: Eye
      playerInput: Player
      panelGameObjectList:
        - {Name: Default, panelGameObject: Hud/Default, panelRectTransform: Hud/Default, panelText: Hud/Default/Text,
           panelNameText: Hud/Default/Title, mainCanvasGroup: Hud/Default}
        - {Name: Big, panelGameObject: Hud/Big, panelRectTransform: Hud/Big, panelText: Hud/Big/Text,
           fixedPanelPosition: Hud/Corner, mainCanvasGroup: Hud/Big}
  Hud:
    Canvas: {referenceSize: [0, 0]}
    children:
      Corner: {Widget: {anchor: TopLeft, offset: [70, -30], size: 0}}
      Default:
        active: false
        Widget: {size: [96, 34], pivot: [0.5, 0]}
        Picture: {color: "#10131cd8", radius: 6}
        WidgetGroup: {takesPointer: false}
        children:
          Title: {active: false, Widget: {anchor: FillTop, size: [0, 14]}, Label: {fontSize: 11, wrap: false}}
          Text: {Widget: {anchor: FillBottom, size: [0, 24]}, Label: {fontSize: 16, bold: true, color: "#ffd24a", wrap: false}}
      Big:
        active: false
        Widget: {size: [120, 40]}
        Picture: {color: "#203050d8", radius: 6}
        WidgetGroup: {takesPointer: false}
        children:
          Text: {Widget: {anchor: Fill}, Label: {fontSize: 16, wrap: false}}
  Crate:
    position: [0, 0.5, 4]
    MeshRenderer: {mesh: cube, materials: [{color: "#b08850"}]}
    BoxCollider: {trigger: true, size: [5, 3, 5]}
    infoPanelOnScreenSystem:
      tagsToCheck: [Player]
      layermaskToCheck: [Default]
      panelOnScreenText: Press -ACTION NAME-
      includedActionNameOnText: Activate Device
      panelOffset: [0, 0.8, 0]
  Sign:
    position: [3, 0.5, 4]
    BoxCollider: {trigger: true, size: [5, 3, 5]}
    infoPanelOnScreenSystem:
      tagsToCheck: [Player]
      layermaskToCheck: [Default]
      objectToFollow: Lamp
      panelName: Big
      useFixedPanelPosition: true
      panelOnScreenText: A lamp
  Lamp: {position: [4, 1, 4]}
)");
    playerInfoPanelOnScreenSystem& panels = *findComponent<playerInfoPanelOnScreenSystem>();
    Transform& player = findObject("Player")->transform();
    infoPanelOnScreenSystem& crate = *findObject("Crate")->getComponent<infoPanelOnScreenSystem>();
    infoPanelOnScreenSystem& sign = *findObject("Sign")->getComponent<infoPanelOnScreenSystem>();
    // Both panels start inactive, so the lookup has to include inactive objects.
    Ref<SceneObject> defaultPanel = findObject("Hud/Default", Inactive::Include);
    Ref<SceneObject> bigPanel = findObject("Hud/Big", Inactive::Include);
    Label& defaultText = *findObject("Hud/Default/Text", Inactive::Include)->getComponent<Label>();
    Label& bigText = *findObject("Hud/Big/Text", Inactive::Include)->getComponent<Label>();
    Camera& eye = *findComponent<Camera>();

    // The crate's trigger spans x from -2.5 to 2.5 and the sign's from 0.5 to 5.5. With a radius
    // of 0.4, the player at -1 touches only the crate's, at 1.5 both, and at 4.5 only the sign's.
    // The last point is far outside both on z.
    static constexpr Vec3 atCrate{-1, 0.5f, 4}, betweenBoth{1.5f, 0.5f, 4}, atSign{4.5f, 0.5f, 4}, away{0, 0.5f, -30};

    // Jumps straight to the point, with no steps between, then runs three frames so that the
    // triggers and the panels have reacted before a test reads them.
    void walk(Vec3 to) {
        player.setPosition(to);
        runFrames(3);
    }
    // The crate's position plus the panelOffset given in the stage text, so a change there must be
    // repeated here. It is worked out anew on each call and therefore follows the camera.
    Vec3 crateMark() const { return eye.worldToScreen(Vec3(0, 0.5f, 4) + Vec3(0, 0.8f, 0)); }
};

TEST_F(InfoPanelsTest, NearTheCrateAPanelFollowsItReadingPressAndTheKey) {
    walk(atCrate);
    ASSERT_TRUE(defaultPanel->active());
    EXPECT_EQ(defaultText.text, "Press E");
    EXPECT_FALSE(bigPanel->active());
    EXPECT_EQ(crate.playerFoundList, (List<Ref<SceneObject>>{findObject("Player")}));
    // Only x and y of the mark are used; the panel itself is expected at z 0.
    EXPECT_TRUE(isNear(defaultPanel->transform().position(), Vec3(crateMark().x, crateMark().y, 0)));

    const Shared<Image> picture = Graphics::screenshot();
    // Writes the picture only when the variable is set, since getenv returns null otherwise. The
    // checks below read the picture in memory.
    if (const char* keep = std::getenv("BRACKWATER_KEEP_PICTURES")) picture->writePng(std::string(keep) + "/info.png");
    // The panel stands over the crate: its dark box a little above the mark, the crate's wood below it.
    const Vec3 mark = crateMark();
    // The panel is 96 wide with its pivot at the bottom centre, so it reaches 48 to each side of
    // the mark and 34 up. A point 40 across and 4 up is inside it, just short of the rounded
    // corner that begins at 42. The box's red is 0x10, about 0.06, which leaves room for the
    // background showing through.
    EXPECT_LT(picture->pixel(toInt(mark.x) + 40, toInt(mark.y) + 4).r, 0.15f);
    // The wood's red is 0xb0, about 0.69 before lighting, so 0.4 tells it from the dark box even
    // when shaded.
    EXPECT_GT(picture->pixel(toInt(mark.x), toInt(mark.y) - 20).r, 0.4f);

    // It follows as the camera moves.
    eye.transform().setPosition({1, 1.5f, -6});
    runFrames(1);
    EXPECT_TRUE(isNear(defaultPanel->transform().position(), Vec3(crateMark().x, crateMark().y, 0)));

    walk(away);
    EXPECT_FALSE(defaultPanel->active());
    EXPECT_FALSE(panels.showPanelInfoActive);
    EXPECT_TRUE(crate.playerFoundList.empty());
    EXPECT_FALSE(crate.currentPlayer);
}

TEST_F(InfoPanelsTest, TheNewestTriggerShowsAndLeavingOneShowsTheOtherAtOnce) {
    walk(atCrate);
    // The player is still inside the crate's trigger here; the sign's wins because it was entered
    // last.
    walk(betweenBoth);
    EXPECT_TRUE(bigPanel->active());
    EXPECT_FALSE(defaultPanel->active());
    EXPECT_EQ(bigText.text, "A lamp") << "a text without the placeholder is shown as written";
    // The sign also names the lamp as the object to follow, but useFixedPanelPosition takes
    // precedence and puts the panel at the corner.
    EXPECT_TRUE(isNear(bigPanel->transform().position(), findObject("Hud/Corner")->transform().position()));

    walk(atSign);  // out of the crate's trigger: the sign's panel stays
    EXPECT_TRUE(bigPanel->active());
    // The indices follow panelGameObjectList in the stage: 0 is "Default" and 1 is "Big".
    EXPECT_TRUE(panels.panelGameObjectList[1].isActive);
    EXPECT_FALSE(panels.panelGameObjectList[0].isActive);

    // Into the crate's trigger again, and out of the sign's, whose panel was shown: the crate's follows at once.
    walk(betweenBoth);
    walk(atCrate);
    EXPECT_TRUE(defaultPanel->active());
    EXPECT_FALSE(bigPanel->active());
    EXPECT_EQ(defaultText.text, "Press E");
    // Leaving the sign's trigger took its entry out, so only the crate's is left.
    EXPECT_EQ(panels.panelTransformFoundList.count(), 1);

    // Entering again without leaving lists the character once.
    crate.checkTriggerInfo(findObject("Player")->getComponent<Collider>(), true);
    EXPECT_EQ(crate.playerFoundList.count(), 1);
    EXPECT_EQ(panels.infoPanelOnScreenSystemList.count(), 1);
}

TEST_F(InfoPanelsTest, WhenTheFollowedObjectDiesWhileItsTriggerLivesTheOtherTriggerShows) {
    // With both triggers using the same "Default" panel, its text is what tells whose information
    // is shown.
    sign.useFixedPanelPosition = false;
    sign.panelName = "Default";
    walk(atSign);
    // The sign was entered first and the crate second, so the crate's text shows although the
    // sign's entry comes first.
    walk(betweenBoth);
    ASSERT_EQ(defaultText.text, "Press E");
    // Back to the sign's panel, first in the lists, then its lamp goes.
    panels.getNewPanelInfo(Ref(sign));
    ASSERT_EQ(defaultText.text, "A lamp");

    // The player still stands in the sign's trigger, so no exit is raised. The panel system has to
    // notice by itself that the followed object is gone.
    destroy(findObject("Lamp"));
    runFrames(2);
    EXPECT_EQ(defaultText.text, "Press E");
    EXPECT_TRUE(defaultPanel->active());
    // The two lists run in parallel, so the dead entry must leave both. The crate names no object
    // to follow and is listed with its own transform.
    EXPECT_EQ(panels.panelTransformFoundList, (List<Ref<Transform>>{Ref(crate.transform())}));
    EXPECT_EQ(panels.infoPanelOnScreenSystemList, (List<Ref<infoPanelOnScreenSystem>>{Ref(crate)}));

    // This also leaves the sign's trigger, whose entry is already gone; that exit must not upset
    // the lists.
    walk(away);
    EXPECT_FALSE(defaultPanel->active());
    EXPECT_TRUE(panels.panelTransformFoundList.empty());
}

TEST_F(InfoPanelsTest, AFollowingPanelHidesWhileItsPointIsOffScreenAndAFixedOneStays) {
    walk(atCrate);
    struct Case {
        const char* where;
        Vec3 eye;
        bool shown;
    };
    // The player stays in the crate's trigger throughout, so only the camera decides. The last
    // case returns the camera to its starting place, which shows that a hidden panel comes back
    // without a new entry.
    for (const Case& view : {Case{"behind the camera", {0, 1.5f, 10}, false},
                             {"far to the side", {40, 1.5f, -6}, false},
                             {"in view", {0, 1.5f, -6}, true}}) {
        SCOPED_TRACE(view.where);
        eye.transform().setPosition(view.eye);
        runFrames(1);
        EXPECT_EQ(defaultPanel->active(), view.shown);
        EXPECT_EQ(panels.targetOnScreen, view.shown);
    }

    // The lamp at z 4 is behind a camera at z 10 as well, yet the fixed panel does not depend on
    // it.
    walk(atSign);
    eye.transform().setPosition({0, 1.5f, 10});
    runFrames(2);
    EXPECT_TRUE(bigPanel->active());
}

TEST_F(InfoPanelsTest, OnACameraCanvasThePanelIsPlacedByItsAnchoredPosition) {
    // Set before the player enters. The half size is given by hand along with the full one, and
    // the two must agree.
    panels.usingScreenSpaceCamera = true;
    panels.mainCanvasSizeDelta = {1280, 720};
    panels.halfMainCanvasSizeDelta = {640, 360};
    walk(atCrate);
    // The height is the crate's 0.5 plus the offset of 0.8.
    const Vec3 viewport = eye.worldToViewport(Vec3(0, 1.3f, 4));
    EXPECT_TRUE(defaultPanel->active());
    const Vec2 offset = defaultPanel->getComponent<Widget>()->offset();
    // Viewport coordinates run from 0 to 1 and the offset is measured from the canvas centre: 0.5
    // gives 0.5 * 1280 - 640 = 0, and 1 gives 640.
    EXPECT_NEAR(offset.x, viewport.x * 1280 - 640, 0.01f);
    EXPECT_NEAR(offset.y, viewport.y * 720 - 360, 0.01f);
}

TEST_F(InfoPanelsTest, PanelsFadeInAndOutAtTheirSpeedsAndNeverMoveAtZero) {
    panels.useFadePanel = true;
    WidgetGroup& fade = *defaultPanel->getComponent<WidgetGroup>();

    // As saved scenes have it, the "off" speed fades in and the "on" speed fades out. A panel shown in full starts
    // its fade in from clear.
    panels.fadeOffPanelSpeed = 2;
    walk(atCrate);
    // Three frames into the fade the panel is neither still clear nor already full, so it did
    // start from 0.
    EXPECT_GT(fade.alpha, 0);
    EXPECT_LT(fade.alpha, 0.15f);
    run(1s);
    // Exact equality holds because the fade stops at 1 and does not run past it.
    EXPECT_EQ(fade.alpha, 1);

    // At the default speed of 0 a fade never moves: the panel that fades out stays, visible.
    walk(away);
    run(1s);
    EXPECT_TRUE(defaultPanel->active());
    EXPECT_EQ(fade.alpha, 1);

    panels.fadeOnPanelSpeed = 4;
    walk(atCrate);
    run(1s);
    walk(away);
    // The object stays active while it fades and is switched off only once alpha has reached 0, as
    // the checks after the next second show.
    EXPECT_LT(fade.alpha, 1);
    EXPECT_TRUE(defaultPanel->active());
    run(1s);
    EXPECT_EQ(fade.alpha, 0);
    EXPECT_FALSE(defaultPanel->active());
}

TEST_F(InfoPanelsTest, AKindThatNoPanelHasIsReportedAndShowsNothing) {
    crate.panelName = "Huge";
    walk(atCrate);
    // The player stays in the trigger for several frames, so a count of 1 means the report comes
    // on entry and not on every frame.
    EXPECT_EQ(timesLogged("No panel with the name Huge has been found"), 1);
    EXPECT_FALSE(defaultPanel->active());
    EXPECT_FALSE(bigPanel->active());
}

TEST_F(InfoPanelsTest, TriggersSwitchOffAfterTheFirstVisitOrWhenTold) {
    // The first visit ends on leaving, and that is when the trigger switches itself and its object
    // off.
    crate.showPanelInfoOnlyFirstTime = true;
    walk(atCrate);
    walk(away);
    EXPECT_FALSE(crate.infoPanelEnabled);
    EXPECT_FALSE(crate.object().active());

    // Hidden from afar: the sign stays on, or switches off too.
    walk(atSign);
    // Called while the player stands in the sign's trigger: the panel goes, but the trigger
    // remains usable.
    sign.disablePanelInfoFromAllPlayersRemotely();
    EXPECT_FALSE(bigPanel->active());
    EXPECT_TRUE(sign.infoPanelEnabled);
    sign.disablePanelText();
    EXPECT_FALSE(sign.infoPanelEnabled);
    EXPECT_FALSE(sign.object().active());
    EXPECT_FALSE(bigPanel->active());
}

TEST_F(InfoPanelsTest, OnlyAcceptedCharactersAreShownAPanel) {
    struct Case {
        const char* tag;
        const char* layer;
    };
    // Each visitor fails just one of the two filters, the tag or the layer, so both have to match
    // for a panel to show.
    for (const Case& visitor : {Case{"Untagged", "Default"}, {"Player", "Ignore Raycast"}}) {
        SCOPED_TRACE(visitor.tag);
        findObject("Player")->setTag(visitor.tag);
        findObject("Player")->setLayer(Layers::named(visitor.layer));
        walk(atCrate);
        EXPECT_FALSE(defaultPanel->active());
        EXPECT_TRUE(crate.playerFoundList.empty());
        // Leaves before the next case, so that each visitor makes an entry of its own.
        walk(away);
    }
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

using namespace engine;

/// The framework's player with its binding table, before a crate with the framework's info trigger below it.
class InfoPanelTemplatesTest : public EngineTest {
protected:
    InfoPanelTemplatesTest() {
        loadProject();  // The layers that the templates name.
        spawnFromText(R"(
objects:
  Input: framework/input/input-bindings.yaml
  Player: framework/characters/player.yaml
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
  Crate:
    position: [0.8, 0.5, 2]
    MeshRenderer: {mesh: cube}
    BoxCollider:
    children:
      Info: framework/props/infoTrigger.yaml
)");
        // The player already spawns within reach of the trigger, so no walk is needed, only frames
        // for the contact to register.
        runFrames(3);
    }
    // Looked up on each call: a reference member would be initialized before the constructor body
    // has spawned the player.
    playerInfoPanelOnScreenSystem& panels() { return *findComponent<playerInfoPanelOnScreenSystem>(); }
};

TEST_F(InfoPanelTemplatesTest, NearTheCrateThePlayersPanelFollowsItReadingPressE) {
    List<std::string> kinds;
    // A trigger's panelName has to equal one of these names for a panel to be found.
    for (const auto& kind : panels().panelGameObjectList) kinds.add(kind.Name);
    EXPECT_EQ(kinds, (List<std::string>{"Little", "Default", "Big", "Large", "Extra Large"}));

    // Looked up without including inactive objects, so the panel must already be showing to be
    // found.
    const Ref<SceneObject> shown = findObject("Player/Info Panels/Default");
    ASSERT_TRUE(shown);
    EXPECT_EQ(findObject("Player/Info Panels/Default/Text")->getComponent<Label>()->text, "Press E");
    // The point is 1 above the crate's centre at (0.8, 0.5, 2).
    const Vec3 over = panels().mainCamera->worldToScreen({0.8f, 1.5f, 2});
    EXPECT_TRUE(isNear(shown->transform().position(), Vec3(over.x, over.y, 0)));

    // The character is a child of the player template, and it is the part that has to leave the
    // trigger.
    findObject("Player/Character")->transform().setPosition({0, 0, -8});
    runFrames(3);
    EXPECT_FALSE(shown->active());
}

}  // namespace
}  // namespace Velmora
