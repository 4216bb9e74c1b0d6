/*
 * Checks three small helpers: a frame rate display, a search over named shortcuts and a tool that
 * sets listed objects down on the ground. The first and last run in scenes spawned from text, with
 * the references they need bound as fixture members. The search works on a plain object without a
 * scene, so its results follow directly from the calls.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Ui/Label.h"
#include "framework/Others/SimpleFPSCounter.h"
#include "framework/Others/placeObjectInCameraEditorPositionSystem.h"
#include "framework/Others/selectObjectManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

class FPSCounterTest : public EngineTest {
protected:
    // Members are initialised in the order of their declaration, so the stage has to stay first:
    // the references below search the scene that it spawns.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Shown: {SimpleFPSCounter: {fpsText: Shown/Text}, children: {Text: {Label: }}}
  Hidden: {SimpleFPSCounter: {fpsCounterEnabled: false, fpsText: Hidden/Text}, children: {Text: {Label: }}}
)");
    SimpleFPSCounter& shown = *findObject("Shown")->getComponent<SimpleFPSCounter>();
    SimpleFPSCounter& hidden = *findObject("Hidden")->getComponent<SimpleFPSCounter>();
    Label& shownText = *findObject("Shown/Text")->getComponent<Label>();
};

TEST_F(FPSCounterTest, TheFirstFrameShowsATenthOfTheFrameTimeAndTheValuesSettle) {
    runFrames(1);
    // Frames of 1/60 s: a tenth of 16.7 ms, ten times 60 frames a second.
    EXPECT_EQ(shownText.text, "1.7 ms (600)");
    // If each frame closes a tenth of the gap, 0.9 to the power of 121 is left after 121 frames,
    // about three millionths, which no longer shows in the rounded text.
    runFrames(120);
    EXPECT_EQ(shownText.text, "16.7 ms (60)");
}

TEST_F(FPSCounterTest, ACounterSwitchedOffAtFirstShowsOnceItsComponentIsEnabledAgain) {
    runFrames(1);
    EXPECT_FALSE(hidden.fpsCounterActive);
    EXPECT_FALSE(findObject("Hidden/Text", Inactive::Include)->active());
    // The component itself is enabled from the start although its counter is off, so it has to be
    // disabled first for the next call to be a change.
    hidden.setEnabled(false);
    hidden.setEnabled(true);
    EXPECT_TRUE(hidden.fpsCounterActive);
    EXPECT_TRUE(findObject("Hidden/Text")->active());

    shown.enableOrDisableFPSCounter(false);
    EXPECT_FALSE(findObject("Shown/Text", Inactive::Include)->active());
}

TEST(SelectObjectManagerTest, ASearchListsEachShortcutOnceByItsNameOrItsExtraWordsIgnoringCase) {
    selectObjectManager shortcuts;
    // Left Hand matches by its name and by an extra word, yet may be listed once. The entry
    // without a name is left out although its extra word matches.
    shortcuts.objectToSelectInfoList = {
        {.Name = "Left Hand", .useMoreNameTagsToSearch = true, .moreNameTagsToSearchList = {"palm", "Hand Bone"}},
        {.Name = "Head", .moreNameTagsToSearchList = {"hand"}},  // its words are not searched
        {.Name = "", .useMoreNameTagsToSearch = true, .moreNameTagsToSearchList = {"hand"}},
        {.Name = "Right HAND"}};
    shortcuts.showObjectsBySearchName();
    EXPECT_FALSE(shortcuts.searchObjectsActive) << "nothing to search for";

    shortcuts.objectSearcherName = "hAnd";
    shortcuts.showObjectsBySearchName();
    EXPECT_EQ(shortcuts.objectSearchResultList, (List<std::string>{"Left Hand", "Right HAND"}));
    // A part of an extra word is enough, here Hand Bone, and the new search replaces the earlier
    // results.
    shortcuts.objectSearcherName = "bone";
    shortcuts.showObjectsBySearchName();
    EXPECT_EQ(shortcuts.objectSearchResultList, (List<std::string>{"Left Hand"}));
    EXPECT_TRUE(shortcuts.searchObjectsActive);

    shortcuts.clearObjectsSearcResultList();
    EXPECT_TRUE(shortcuts.objectSearchResultList.empty());
    EXPECT_EQ(shortcuts.objectSearcherName, "");
    EXPECT_FALSE(shortcuts.searchObjectsActive);
}

/// A floor, a box on it that is listed to be placed, with a child that covers it, and a tool 5 m above the floor.
class PlaceObjectsTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Floor: {position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
  Box:
    position: [3, 4, 0]
    MeshRenderer: {mesh: cube}
    BoxCollider: {size: [1, 1, 1]}
    children: {Lid: {position: [0, 0.5, 0], BoxCollider: {size: [1, 0.2, 1]}}}
  Tool:
    position: [3, 5, 0]
    placeObjectInCameraEditorPositionSystem: {objectsToMoveList: [Box], objectToSelect: Box}
)");
    // Declared after the stage, which must exist before the tool and the box can be found.
    placeObjectInCameraEditorPositionSystem& tool = *findComponent<placeObjectInCameraEditorPositionSystem>();
    Transform& box = findObject("Box")->transform();
};

TEST_F(PlaceObjectsTest, SnapsTheListedObjectsThroughThemselvesOntoTheGroundRaisedByHalfTheirHeight) {
    tool.snapToGrounSurface();
    EXPECT_TRUE(isNear(box.position(), {3, 4, 0})) << "no layers to place on";

    tool.setDefaultLayermask();
    tool.setOffsetFromRendererBound();
    EXPECT_FLOAT_EQ(tool.positionOffset.y, 0.5f);
    // The floor's top lies at -0.5 + 0.5 = 0, and half of the unit cube adds 0.5. The box's own
    // colliders must be passed over, or the lid, with its top at 4.6, would be taken for ground.
    tool.snapToGrounSurface();
    EXPECT_TRUE(isNear(box.position(), {3, 0.5f, 0}));

    // The box is listed already, so adding it again leaves the count at 1.
    tool.addObjectToList(findObject("Box"));
    EXPECT_EQ(tool.objectsToMoveList.count(), 1);
    // A step of -1 is a quarter turn to the left about y.
    tool.rotateObject(-1);
    EXPECT_TRUE(isNear(box.rotation() * Vec3::forward, Vec3::left));
    tool.resetObjectRotation();
    EXPECT_TRUE(isNear(box.rotation() * Vec3::forward, Vec3::forward));

    tool.moveObjects();  // no editor camera in the game
    EXPECT_TRUE(isNear(box.position(), {3, 0.5f, 0}));
}

}  // namespace
}  // namespace Velmora
