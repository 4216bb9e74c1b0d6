/*
 * Spawns small scenes from text, calls the menu components in them or feeds them input, and checks
 * the resulting state. Scene events write notes to a Recorder, which the tests read back in order
 * to see which events fired and how often. Scroll view checks run some frames first, because a
 * reset takes effect only after the layout has settled, while element switching and parent changes
 * are checked straight after the call.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Input/InputFeed.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Widget.h"
#include "framework/Menu/VLMUIManager.h"
#include "framework/Menu/preventClickDrag.h"
#include "framework/Menu/resetScrollRectOnEnable.h"
#include "framework/Menu/setCanvasParentSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

class UIUtilitiesTest : public EngineTest {
protected:
    // The size is fixed before a scene is spawned, so the pixel coordinates used for input keep
    // their meaning: {640, 360} is the middle of the screen.
    UIUtilitiesTest() {
        options().width = 1280;
        options().height = 720;
    }
    // Reading also empties the list, so each check sees only the notes made since the previous
    // one. The scene must already hold a Recorder, as the result of the lookup is dereferenced
    // directly.
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }
    // Inactive objects are included because a switched-off element must still be found in order to
    // report false.
    static bool shown(std::string_view name) { return findObject(name, Inactive::Include)->active(); }
};

// Named elements

class UIManagerTest : public UIUtilitiesTest {
protected:
    VLMUIManager& manager() {
        // Two records share the name Map but point to different objects and write different notes,
        // so a test can tell which of them a lookup by name reached. Compass has no UIGameObject,
        // which leaves its events as the only visible effect.
        spawnFromText(R"(
objects:
  Log: {Recorder: }
  Map: {}
  Spare Map: {}
  UI:
    VLMUIManager:
      UIElementInfoList:
        - {Name: Map, UIGameObject: Map, eventToEnableUIGameObject: {Log.note: map on},
           envetToDisableUIGameObject: {Log.note: map off}}
        - {Name: Compass, eventToEnableUIGameObject: {Log.note: compass on},
           envetToDisableUIGameObject: {Log.note: compass off}}
        - {Name: Map, UIGameObject: Spare Map, eventToEnableUIGameObject: {Log.note: spare map on},
           envetToDisableUIGameObject: {Log.note: spare map off}}
)");
        return *findComponent<VLMUIManager>();
    }
};

TEST_F(UIManagerTest, SwitchingANameActsOnItsFirstRecordAndFiresItsListEveryTime) {
    VLMUIManager& ui = manager();
    ui.disableUIElement("Map");
    EXPECT_FALSE(shown("Map"));
    EXPECT_FALSE(ui.UIElementInfoList[0].elementActive);
    ui.disableUIElement("Map");
    EXPECT_EQ(heard(), (List<std::string>{"map off", "map off"})) << "already off, and fired again";
    EXPECT_TRUE(shown("Spare Map"));

    ui.enableUIElement("Compass");
    EXPECT_EQ(heard(), List<std::string>{"compass on"}) << "a record without an object";

    ui.enableOrDisableUIElement("map", true);
    ui.enableUIElement("Nothing");
    EXPECT_EQ(heard(), List<std::string>{}) << "names are exact";

    // Map is still off from the first steps, so it staying hidden, with no note written, shows
    // that a manager that is not enabled ignores the call.
    ui.managerEnabled = false;
    ui.enableUIElement("Map");
    EXPECT_FALSE(shown("Map"));
    EXPECT_EQ(heard(), List<std::string>{});
}

TEST_F(UIManagerTest, SwitchingAllGoesByNameInListOrder) {
    VLMUIManager& ui = manager();
    // Three records give three switches by name: Map, Compass, Map. The third finds the first
    // record again, so "map off" is heard twice and "spare map off" not at all.
    ui.disableAllUIElement();
    EXPECT_EQ(heard(), (List<std::string>{"map off", "compass off", "map off"}));
    EXPECT_FALSE(shown("Map"));
    EXPECT_TRUE(shown("Spare Map")) << "the second Map record is reached through the first";
    // The scene text does not set elementActive, so this also shows that a record starts out as
    // active.
    EXPECT_TRUE(ui.UIElementInfoList[2].elementActive);

    ui.enableAllUIElement();
    EXPECT_EQ(heard(), (List<std::string>{"map on", "compass on", "map on"}));
    EXPECT_TRUE(shown("Map"));
}

TEST_F(UIManagerTest, TheSearchListsEachMatchingNameOnceIgnoringCase) {
    // Searching for "DoOr" tries one rule per record: Main Door matches by name and Back Gate by
    // part of its tag Doors. Window has a fitting tag but does not turn tags on, the record with
    // an empty name is left out despite its tag, and the second Main Door adds no duplicate.
    spawnFromText(R"(
VLMUIManager:
  UIElementInfoList:
    - {Name: Main Door}
    - {Name: Back Gate, useMoreNameTagsToSearch: true, moreNameTagsToSearchList: [Fence, Doors]}
    - {Name: Window, moreNameTagsToSearchList: [Doorframe]}
    - {Name: "", useMoreNameTagsToSearch: true, moreNameTagsToSearchList: [door]}
    - {Name: Main Door}
)");
    VLMUIManager& ui = *findComponent<VLMUIManager>();
    ui.objectSearcherName = "DoOr";
    ui.showObjectsBySearchName();
    EXPECT_EQ(ui.objectSearchResultList, (List<std::string>{"Main Door", "Back Gate"}));
    EXPECT_TRUE(ui.searchObjectsActive);

    ui.objectSearcherName = "window";
    ui.showObjectsBySearchName();
    EXPECT_EQ(ui.objectSearchResultList, List<std::string>{"Window"}) << "the earlier results are gone";

    ui.objectSearcherName = "";
    ui.showObjectsBySearchName();
    EXPECT_EQ(ui.objectSearchResultList, List<std::string>{"Window"}) << "an empty search changes nothing";

    // The text is filled in first, and Window is still listed from the search before, so clearing
    // has something to remove in both places.
    ui.objectSearcherName = "gate";
    ui.clearObjectsSearcResultList();
    EXPECT_TRUE(ui.objectSearchResultList.empty());
    EXPECT_EQ(ui.objectSearcherName, "");
    EXPECT_FALSE(ui.searchObjectsActive);
}

// Scroll views

/// A list of 600 units in a view of 200, scrolled to the top.
std::string scrollingList(const std::string& viewClass, const std::string& resetFields) {
    // Doubled braces come out as single ones, and the two plain {} are filled in order of
    // appearance: resetFields first, then viewClass, the reverse of the parameter order. The
    // content takes its height from the 600 unit card, which leaves 400 units outside the view to
    // scroll through.
    return fmt::format(R"(
objects:
  Screen:
    Canvas:
    children:
      Panel:
        resetScrollRectOnEnable: {{mainScrollRect: View, mainRectTransform: Content, {}}}
        children:
          View:
            Widget: {{size: 200}}
            {}:
            children:
              Content:
                Widget: {{anchor: FillTop}}
                ColumnLayout: {{fitHeight: true, stretch: true}}
                children: {{Card: {{Widget: {{size: [0, 600]}}, Picture: }}}}
)",
                       resetFields, viewClass);
}

TEST_F(UIUtilitiesTest, AScrollViewIsResetEachTimeItsPanelIsShown) {
    spawnFromText(scrollingList("ScrollView", "useVerticalPosition: true, positionValue: 0.25, showDebugPrint: true"));
    runFrames(3);
    ScrollView& view = *findObject("View")->getComponent<ScrollView>();
    EXPECT_NEAR(view.position().y, 0.25f, 1e-3f);
    // Spawning the panel active counts as its first showing, hence one reset already.
    EXPECT_EQ(timesLogged("reseting rect transform"), 1);

    for (int shows = 0; shows < 2; ++shows) {
        // Moving away from 0.25 first means that only a new reset can bring the view back there.
        view.setPosition({0, 0.9f});
        findObject("Panel")->setActive(false);
        findObject("Panel", Inactive::Include)->setActive(true);
        EXPECT_NEAR(view.position().y, 0.9f, 1e-3f) << "after the layout has settled, not at once";
        runFrames(3);
        EXPECT_NEAR(view.position().y, 0.25f, 1e-3f);
    }
}

TEST_F(UIUtilitiesTest, AScrollViewResetThatIsOffRunsOnlyWhenAsked) {
    spawnFromText(scrollingList("ScrollView", "resetEnabled: false, positionValue: 0.5"));
    runFrames(3);
    ScrollView& view = *findObject("View")->getComponent<ScrollView>();
    EXPECT_NEAR(view.position().y, 1, 1e-3f);

    // A direct call works although resetEnabled stays false. Without useVerticalPosition the value
    // 0.5 goes to the horizontal axis, so y remains 1, the top, until the flag is set and the call
    // repeated.
    findObject("Panel")->getComponent<resetScrollRectOnEnable>()->resetRectTransform();
    runFrames(3);
    EXPECT_NEAR(view.position().y, 1, 1e-3f) << "the horizontal position, which this view does not scroll";
    findObject("Panel")->getComponent<resetScrollRectOnEnable>()->useVerticalPosition = true;
    findObject("Panel")->getComponent<resetScrollRectOnEnable>()->resetRectTransform();
    runFrames(3);
    EXPECT_NEAR(view.position().y, 0.5f, 1e-3f);
}

TEST_F(UIUtilitiesTest, AViewThatPreventsDraggingScrollsOnlyByTheWheel) {
    spawnFromText(scrollingList("preventClickDrag", "resetEnabled: false"));
    runFrames(2);
    ScrollView& view = *findObject("View")->getComponent<preventClickDrag>();
    InputFeed::touchDown(0, {640, 300});
    runFrames();
    InputFeed::touchMove(0, {640, 400});
    run(1s);
    InputFeed::touchUp(0);
    runFrames();
    EXPECT_NEAR(view.position().y, 1, 1e-3f);

    // The wheel step shows that this view can scroll at all, so the unchanged position after the
    // drag is not merely that of a view with nowhere to go.
    InputFeed::moveMouseTo({640, 360});
    InputFeed::scroll({0, -1});
    run(1s);
    EXPECT_LT(view.position().y, 0.95f);
}

// Moving a panel

TEST_F(UIUtilitiesTest, APanelMovesToTheOriginOfItsNewParent) {
    // The fields are pasted into the component's text; scale and heard are what should result.
    // With no fields the panel ends at scale one, not at the 0.5 it starts with.
    struct Case {
        const char* fields;
        Vec3 scale;
        List<std::string> heard;
    };
    const Case cases[] = {
        {"", Vec3::one, {}},
        {"setNewPanelScale: true, newPanelScale: [2, 3, 1], useEventOnParentChanged: true, "
         "eventOnParentChanged: {Log.note: moved}",
         {2, 3, 1},
         {"moved"}},
    };
    for (const Case& each : cases) {
        spawnFromText(fmt::format(R"(
objects:
  Log: {{Recorder: }}
  Mover: {{setCanvasParentSystem: {{panelToChange: First/Panel, newPanelParent: Second, {}}}}}
  First:
    Canvas:
    children:
      Panel: {{position: [40, 30, 0], rotation: 30, scale: 0.5, Widget: {{size: 100}}}}
  Second: {{position: [400, 300, 0], Canvas: }}
)",
                                  each.fields));
        findObject("Mover")->getComponent<setCanvasParentSystem>()->activateParentChange();
        // Finding the panel under Second proves the new parent. It started with a position,
        // rotation and scale that all differ from the expected values, so each check below depends
        // on a real change.
        const Transform& panel = findObject("Second/Panel")->transform();
        EXPECT_EQ(panel.localPosition(), Vec3::zero) << each.fields;
        EXPECT_EQ(panel.localRotation(), Quat::identity);
        EXPECT_EQ(panel.localScale(), each.scale);
        EXPECT_EQ(heard(), each.heard);
        // Both cases use the same object names, so the first scene must be gone before the next is
        // spawned, or lookups could return its leftovers. The panel goes with Second, its parent
        // by now.
        for (const char* root : {"Log", "Mover", "First", "Second"}) destroyNow(findObject(root));
    }
}

}  // namespace
}  // namespace Velmora
