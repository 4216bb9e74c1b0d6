/*
 * Spawns small scene components from YAML text, lets simulated frames pass and checks what they
 * did to the scene. A case changes one input, such as the time scale, an enabled flag, a camera's
 * distance or a click, then reads back a name, a layer or a text. Where a component does its work
 * during frames, run or runFrames has to come between the change and the look.
 */
#include <set>

#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Application.h"
#include "engine/Services/Device.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/WidgetGroup.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/World/ActivatorObj.h"
#include "game/shooter/World/InfoReader.h"
#include "game/shooter/World/OpenURL.h"
#include "game/shooter/World/RenderOffViewCamera.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

using SmallObjectsTest = GameTest;

TEST_F(SmallObjectsTest, TheFrameCounterSurvivesAPauseAndSlowMotion) {
    const Ref<Label> text =
        spawnFromText("{Label: , FPSCounter: {textFPS: ., targetFrameRate: 30}}")->getComponent<Label>();
    EXPECT_EQ(Application::targetFrameRate(), 30);

    // The reading must not depend on the time scale: at 0 no scaled time passes at all, so a
    // counter fed with scaled time could not reach 60. Ending on 1 also checks the way back to
    // normal speed.
    for (const float scale : {1.0f, 0.0f, 0.5f, 1.0f}) {
        Time::setScale(scale);
        for (int look = 0; look < 3; ++look) {
            run(1.1s);
            EXPECT_EQ(text->text, "60.0 FPS") << "at a time scale of " << scale;
        }
    }
}

TEST_F(SmallObjectsTest, AnActivatorSwapsItsTwoSetsOfObjects) {
    const auto activator = spawnFromText(R"(
ActivatorObj: {enabled: false, enableObjs: Day, disableObj: Night}
children: {Day: , Night: }
)")
                               ->getComponent<ActivatorObj>();
    const auto shown = [] { return std::pair(bool(findObject("Day")), bool(findObject("Night"))); };

    // Before the first switch neither object is found, although the text does not mark them
    // inactive. Night appears only after an enable and a disable, so the starting state differs
    // from the disabled one.
    EXPECT_EQ(shown(), std::pair(false, false));
    activator->setEnabled(true);
    EXPECT_EQ(shown(), std::pair(true, false));
    activator->setEnabled(false);
    EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(SmallObjectsTest, RandomChoicesReachEveryEntryAndTakeEmptyLists) {
    spawnFromText("{MeshRenderer: , RandomActivator: , RandomMaterial: {rend: ., setting: {}}}");
    std::set<std::string> picked;
    std::set<float> paints;
    // With even, independent picks, 30 rounds miss one of three children with a chance of about 3
    // * (2/3)^30, or 1 in 60,000. Fewer rounds would make the counts below fail now and then.
    for (int round = 0; round < 30; ++round) {
        const Ref<SceneObject> made = spawnFromText(R"(
RandomActivator: {gameObjects: ./*}
MeshRenderer:
RandomMaterial: {rend: ., setting: {materials: [{color: red}, {color: blue}]}}
children: {A: , B: , C: {active: false}}
)");
        runFrames();
        const List<Ref<Transform>> active = made->getComponentsInChildren<Transform>();
        // The two are the parent and the one child picked. C starts inactive, so it can only be
        // seen here if the activator switches it on. Stopping at a wrong count also protects the
        // index below.
        ASSERT_EQ(active.count(), 2);
        picked.insert(active[1]->object().name());
        paints.insert(made->getComponent<MeshRenderer>()->material()->color.r);
    }
    EXPECT_EQ(picked.size(), 3u);
    EXPECT_EQ(paints.size(), 2u);
}

TEST_F(SmallObjectsTest, RenderersHideNearTheCameraAndComeBackOnce) {
    const Ref<SceneObject> hero = spawnFromText(R"(
MeshRenderer:
RenderOffViewCamera: {targetTransform: ., cameraTransform: Eye, renderers: .}
children: {Eye: }
)");
    const auto layerAt = [&](float metres) {
        hero->transform().child(0).setLocalPosition({0, 0, metres});
        runFrames();
        return hero->layer();
    };
    EXPECT_EQ(layerAt(3), 2);
    EXPECT_EQ(layerAt(1.5f), 29);
    EXPECT_EQ(layerAt(2.1f), 2);
    // The layer is changed from outside while the camera is far away. A component that wrote its
    // remembered layer every frame, and not just when the camera leaves the near range, would put
    // 2 back.
    hero->setLayer(7);
    EXPECT_EQ(layerAt(3), 7);
}

TEST_F(SmallObjectsTest, AStandsSignStaysUpWithNoPlayerInTheScene) {
    spawnFromText("{tag: MainCamera, position: [0, 1.6, -4], Camera: }");
    const Ref<SceneObject> stand = spawnFromText(R"(
position: [0, 1.4, 0]
MakesWayForPlayer: {label: Sign}
children: {Sign: {Canvas: , WidgetGroup: }}
)");
    runFrames(3);
    EXPECT_EQ(stand->transform().child(0).object().getComponent<WidgetGroup>()->alpha, 1);
}

TEST_F(SmallObjectsTest, ALinkOpensItsAddress) {
    std::string opened;
    const Connection listening = Device::webAddressOpened.connect([&](std::string address) { opened = address; });
    spawnFromText("OpenURL: {nameURL: https://example.org/help}")->getComponent<OpenURL>()->OpenLinkURL();
    EXPECT_EQ(opened, "https://example.org/help");
}

TEST_F(SmallObjectsTest, IntroductionPagesTurnOneAtATimeAndShowOnce) {
    enterScene("Lesson", "objects:\ninclude: [game/scenes/range.yaml]\nedit: {Introduction: {active: true}}");
    for (const std::string page : {"Fighting", "Discovering", "Building"}) {
        ASSERT_TRUE(runUntil([&] { return bool(findObject(page + "/Card")); }, 2s)) << page;
        EXPECT_FALSE(WorldSystem::currentPlayerSystem()->PlayerData().isStarted);
        const Ref<Button> turn = findObject(page + "/Card/Turn")->getComponent<Button>();
        // The same button is clicked again two frames later, while its page is on the way out. The
        // second click must not count as a turn of the next page, or the next round would not find
        // its card.
        turn->onClick();
        runFrames(2);
        turn->onClick();
        run(0.6s);
        EXPECT_FALSE(findObject(page + "/Card"));
    }
    EXPECT_TRUE(WorldSystem::currentPlayerSystem()->PlayerData().isStarted);

    // Going back to the first page after the introduction is done must not show it again: no card
    // after 1 s, and the reader itself is gone 2 s later.
    findComponent<InfoReader>()->SetCurrentIndex(0);
    run(1s);
    EXPECT_FALSE(findObject("Fighting/Card"));
    run(2s);
    EXPECT_FALSE(findComponent<InfoReader>());
}

}  // namespace
