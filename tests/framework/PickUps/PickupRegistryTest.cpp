/*
 * Checks the two things a player sees of pickups: an icon over each one in the level, and the
 * stack of message lines after a take. Each laid pickup is entered in the shared registry, which
 * finds its picture by category and element, and gets an icon in the player's icon manager. The
 * tests hold both lists against each other, because pausing, removing or destroying a pickup has
 * to reach both. The message tests leave pickups out and send texts straight to the stack, then
 * check positions, widths and the times at which lines leave.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Widget.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpManager.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/PickUps/pickUpsScreenInfo.h"
#include "framework/PickUps/playerPickupIconManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using checkIconType = playerPickupIconManager::checkIconType;

// A camera looking along z from 10 m behind the origin, the pickup registry, one player's icons on an overlay canvas
// with an icon template, and a message stack whose lines are 30 high and leave 2 s apart.
class PickupRegistryTest : public EngineTest {
protected:
    // The camera at z = -10 and the limit of 20 m put everything beyond about z = 10 out of icon
    // range. The icon and line templates are inactive, so they are not themselves shown on the
    // HUD.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Registry: {pickUpManager: }
  Eye: {position: [0, 1, -10], Camera: {farClip: 1000}}
  Player:
    playerController: {}
    playerPickupIconManager:
      mainCamera: Eye
      mainCameraTransform: Eye
      checkIcontype: distance
      maxDistanceIconEnabled: 20
      layer: [Default]
      pickupObjectIconParent: Hud/Icons
      pickUpIconObject: Hud/Icon
    pickUpsScreenInfo:
      pickUpScreenInfoEnabled: true
      durationTimerPerText: 2
      verticalDistance: 30
      originalText: Hud/Line
      pickupsInfoParent: Hud/Lines
      mainPlayerController: .
  Hud:
    Canvas: {referenceSize: [0, 0]}
    children:
      Icons: {Widget: {anchor: Fill}}
      Lines: {Widget: {anchor: Fill}}
      Icon:
        active: false
        Widget: {size: [20, 20]}
        pickUpIcon: {pickUpElementInfo: {pickupIconImage: ./Image, iconRectTransform: ., iconObject: .}}
        children: {Image: {RawPicture: {}}}
      Line: {active: false, Widget: {size: [100, 30]}, Label: {}}
)");
    pickUpManager& registry = *findComponent<pickUpManager>();
    playerPickupIconManager& icons = *findComponent<playerPickupIconManager>();
    pickUpsScreenInfo& messages = *findComponent<pickUpsScreenInfo>();
    // The two textures are never drawn for their content; they only have to be different objects,
    // so that a comparison tells which of them an icon got.
    Shared<Texture> ammoIcon = std::make_shared<Texture>();
    Shared<Texture> rifleAmmoIcon = std::make_shared<Texture>();

    PickupRegistryTest() {
        // One category has a general icon and one element of its own, the other has neither.
        // Together they give the three outcomes that a lookup can have: the element's picture, the
        // category's, or none.
        pickUpElementInfo ammo;
        ammo.pickUpType = "Ammo";
        ammo.useGeneralIcon = true;
        ammo.generalIcon = ammoIcon;
        ammo.pickUpTypeList.add({.Name = "Rifle Ammo", .pickupIcon = rifleAmmoIcon});
        registry.mainPickUpList.add(ammo);
        pickUpElementInfo health;
        health.pickUpType = "Health";
        registry.mainPickUpList.add(health);
        runFrames(1);
    }

    /// A pickup with that icon, lying at the place.
    static Ref<SceneObject> lay(Vec3 at, const std::string& category, const std::string& element = "") {
        SceneObject& object = SceneObject::create("Pickup");
        object.transform().setPosition(at);
        object.addComponent<pickUpObject>([&](pickUpObject& it) {
            it.pickupIconGeneralName = category;
            it.pickupIconName = element;
        });
        runFrames(1);
        return Ref(object);
    }
    // The newest icon is at the end of the list. The list must not be empty, so a pickup has to be
    // laid first.
    const pickUpIconInfo& lastIcon() const { return icons.pickUpIconList[icons.pickUpIconList.count() - 1]; }
    // Read from the stack's own list, so the texts come in the order from the lowest line to the
    // highest.
    List<std::string> shownLines() const {
        List<std::string> shown;
        for (const pickUpsScreenInfo::pickupScreenInfo& line : messages.textList)
            shown.add(line.pickupText->object().getComponent<Label>()->text);
        return shown;
    }
};

TEST_F(PickupRegistryTest, APickupsIconIsFoundByCategoryAndElementInAnyCase) {
    enum class Image { none, category, element };
    struct Case {
        const char* category;
        const char* element;
        Image image;
    };
    // An unknown element falls back to its category's picture, as "Shotgun Ammo" does. Without a
    // general icon to fall back on, or with an unknown category, there is no picture, but an icon
    // entry is still made, with a null texture.
    for (const Case& c :
         {Case{"aMMO", "RIFLE AMMO", Image::element}, Case{"Ammo", "Shotgun Ammo", Image::category},
          Case{"Ammo", "", Image::category}, Case{"Health", "Medkit", Image::none}, Case{"Armour", "", Image::none}}) {
        SCOPED_TRACE(std::string(c.category) + "/" + c.element);
        const Ref<SceneObject> pickup = lay({0, 0, 0}, c.category, c.element);
        const Ref<RawPicture> picture = lastIcon().pickupIconImage;
        ASSERT_TRUE(picture);
        EXPECT_EQ(lastIcon().target, pickup);
        const Shared<Texture> expected = c.image == Image::element    ? rifleAmmoIcon
                                         : c.image == Image::category ? ammoIcon
                                                                      : nullptr;
        EXPECT_EQ(picture->texture, expected);
    }
    // The pickups of the earlier cases are still lying there, so all five are registered, and the
    // running ID has counted them too.
    EXPECT_EQ(registry.pickUpIconList.count(), 5);
    EXPECT_EQ(registry.currentID, 5);
}

TEST_F(PickupRegistryTest, AnIconShowsOverItsPickupOnlyOnScreenAndNearEnough) {
    const Ref<SceneObject> near = lay({0, 0, 5}, "Ammo");
    lay({0, 0, 15}, "Ammo");
    runFrames(2);
    ASSERT_EQ(icons.pickUpIconList.count(), 2);
    // Copies of the two entries, kept for their icon objects. The near pickup is at 15 m and the
    // far one at 25 m, either side of the 20 m limit.
    const pickUpIconInfo nearIcon = icons.pickUpIconList[0];
    const pickUpIconInfo farIcon = icons.pickUpIconList[1];
    EXPECT_TRUE(nearIcon.iconObject->active()) << "15 m from the camera";
    EXPECT_FALSE(farIcon.iconObject->active()) << "25 m from the camera";
    // The icon stands at the pickup's projected screen position, with depth set to 0.
    const Vec3 pixel = findComponent<Camera>()->worldToScreen({0, 0, 5});
    EXPECT_TRUE(isNear(nearIcon.iconObject->transform().position(), {pixel.x, pixel.y, 0}));

    // Behind a wall, with the line-of-sight test.
    icons.checkIcontype = checkIconType::raycast;
    // The wall at z = 0 stands between the camera and the pickup. The line from (0, 1, -10) to (0,
    // 0, 5) crosses it at a height of 1 - 10/15, about 0.33, well inside its span from -1 to 3.
    spawnFromText("objects:\n  Wall: {position: [0, 1, 0], BoxCollider: {size: [4, 4, 0.2]}}\n");
    runFrames(2);
    EXPECT_FALSE(icons.pickUpIconList[0].iconObject->active());

    // Behind the camera no icon shows, whatever the check.
    icons.checkIcontype = checkIconType::always_visible;
    // This pickup is now 10 m behind the camera, so the direction alone hides it. The other one,
    // which is too far and stands behind the wall, shows again, since this check looks at neither.
    near->transform().setPosition({0, 0, -20});
    runFrames(2);
    EXPECT_FALSE(icons.pickUpIconList[0].iconObject->active());
    EXPECT_TRUE(icons.pickUpIconList[1].iconObject->active());
}

TEST_F(PickupRegistryTest, PausingAndRemovingAPickupReachesEveryPlayersIcon) {
    const Ref<SceneObject> first = lay({0, 0, 5}, "Ammo");
    const Ref<SceneObject> second = lay({1, 0, 5}, "Ammo");
    runFrames(2);
    // Only the second pickup is paused, and the first serves as the control: its icon has to stay
    // visible.
    registry.setPauseState(true, second);
    runFrames(2);
    EXPECT_FALSE(icons.pickUpIconList[1].iconObject->active());
    EXPECT_TRUE(icons.pickUpIconList[0].iconObject->active());

    // Taken before the removal, since the entry at index 0 belongs to the second pickup
    // afterwards. The reference turns false when the icon object itself is destroyed, not merely
    // dropped from the list.
    const Ref<SceneObject> firstIcon = icons.pickUpIconList[0].iconObject;
    first->getComponent<pickUpObject>()->removePickupFromLevel();
    runFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstIcon);
    ASSERT_EQ(registry.pickUpIconList.count(), 1);
    EXPECT_EQ(registry.pickUpIconList[0].target, second);
    EXPECT_EQ(icons.pickUpIconList.count(), 1);

    // Destroyed some other way, it still takes its icon along.
    destroy(second);
    runFrames(1);
    EXPECT_EQ(registry.pickUpIconList.count(), 0);
    EXPECT_EQ(icons.pickUpIconList.count(), 0);

    // The list is empty, so 3 lies outside it; the call reports this once in the log and removes
    // nothing.
    icons.removeAtTarget(3);
    EXPECT_EQ(timesLogged("the index to remove in player pickup icon manager is not correct"), 1);
}

TEST_F(PickupRegistryTest, APickupUsedOnACharactersBehalfKeepsItsOneIconAndTakesItAlongWhenItLeaves) {
    const Ref<SceneObject> pickup = lay({0, 0, 5}, "Ammo");
    SceneObject& helper = SceneObject::create("Helper");
    // The helper has nothing beyond this component, so it can start the use without taking the
    // pickup, which is then still there to be counted.
    helper.addComponent<usingDevicesSystem>();
    runFrames(1);
    // The use sets the pickup up again before it looks at the character.
    VLM_Utils::useObjectExternally(Ref(helper), pickup);
    // Registering again during the set-up would make 2 here, and the removal below might then
    // leave one icon behind. Both lists are checked before and after for that reason.
    EXPECT_EQ(registry.pickUpIconList.count(), 1);
    EXPECT_EQ(icons.pickUpIconList.count(), 1);

    pickup->getComponent<pickUpObject>()->removePickupFromLevel();
    runFrames(1);
    EXPECT_EQ(registry.pickUpIconList.count(), 0);
    EXPECT_EQ(icons.pickUpIconList.count(), 0);
}

TEST_F(PickupRegistryTest, MessageLinesStackUpwardsAndLeaveOneAtATimeFromTheLatestChange) {
    // Each line stands 30 above the one before, which gives offsets of 0, 30 and 60. The width is
    // 100 up to 12 characters, as in "Rifle Picked", and grows by 20 for each one more: 20
    // characters make 260.
    messages.recieveInfo("Rifle Picked");
    messages.recieveInfo("Ammo Rifle x 12");
    messages.recieveInfo("A message of 20 char");
    ASSERT_EQ(messages.textList.count(), 3);
    EXPECT_EQ(messages.textList[1].verticalOffset, 30);
    EXPECT_EQ(messages.textList[2].pickupText->offset().y, 60);
    EXPECT_EQ(messages.textList[2].pickupText->size().x, 100 + 8 * 20) << "8 characters beyond 12";
    EXPECT_EQ(messages.textList[0].pickupText->size().x, 100);

    // The wait of 2 s starts again with this fourth line at 1 s. At 2.9 s all four are still
    // there, at 3.1 s the first has gone.
    run(1s);
    messages.recieveInfo("Health x 20");
    run(1.9s);
    EXPECT_EQ(messages.textList.count(), 4) << "the fourth line restarted the wait";
    run(0.2s);
    EXPECT_EQ(shownLines(), (List<std::string>{"Ammo Rifle x 12", "A message of 20 char", "Health x 20"}));
    EXPECT_EQ(messages.textList[0].pickupText->offset().y, 0) << "the others moved down into its place";
    // The removal starts a new wait in its turn, so the next line goes about 2 s after the last
    // one, not together with it: three are left at 5.0 s and two at 5.2 s.
    run(1.9s);
    EXPECT_EQ(messages.textList.count(), 3);
    run(0.2s);
    EXPECT_EQ(messages.textList.count(), 2);

    // While the player's menu is open new lines are dropped, not kept for later.
    findComponent<playerController>()->setPlayerMenuActiveState(true);
    messages.recieveInfo("Dropped");
    findComponent<playerController>()->setPlayerMenuActiveState(false);
    EXPECT_EQ(messages.textList.count(), 2);
    messages.usedByAI = true;
    messages.recieveInfo("Dropped");
    EXPECT_EQ(messages.textList.count(), 2);
}

TEST_F(PickupRegistryTest, ALineWithAnIconStandsTallerAndItsIconMovesWithIt) {
    // Icons are off on this stage by default. The offsets are chosen to differ from the 30 of a
    // plain line, so that the heights below show which kind of line was counted.
    messages.useIconsEnabled = true;
    messages.originalIcon = findObject("Hud/Icon", Inactive::Include);
    messages.verticalIconOffset = 40;
    messages.iconHeight = 20;
    messages.horizontalIconOffset = 5;
    messages.recieveInfo("Picked");
    messages.recieveInfo("Rifle Ammo", rifleAmmoIcon);
    messages.recieveInfo("Health x 20");
    ASSERT_EQ(messages.textList.count(), 3);
    const pickUpsScreenInfo::pickupScreenInfo& withIcon = messages.textList[1];
    ASSERT_TRUE(withIcon.hasIcon && withIcon.pickupIcon);
    // The text is shifted by 20 for the icon, 5 for the gap and 50 for half its width of 100,
    // which makes -75; the ten characters of "Rifle Ammo" do not widen it. Text and icon share the
    // height of 40.
    EXPECT_EQ(withIcon.pickupText->offset(), (Vec2{-20 - 5 - 50, 40})) << "left of its icon, half its width left";
    EXPECT_EQ(withIcon.pickupIcon->offset(), (Vec2{5, 40}));
    EXPECT_EQ(withIcon.pickupIcon->object().getComponentInChildren<RawPicture>()->texture, rifleAmmoIcon);
    EXPECT_EQ(messages.textList[2].verticalOffset, 80) << "a text line above an icon line stands on the icon's height";

    // The first line leaves, and what stood on an icon line's height moves down by that.
    run(2.1s);
    ASSERT_EQ(messages.textList.count(), 2);
    EXPECT_EQ(messages.textList[0].pickupText->offset().y, 0);
    EXPECT_EQ(messages.textList[0].pickupIcon->offset().y, 0);
    EXPECT_EQ(messages.textList[1].verticalOffset, 40);

    // Without icons, the line with an icon is a plain text line.
    messages.useIconsEnabled = false;
    messages.recieveInfo("Rifle Ammo", rifleAmmoIcon);
    EXPECT_FALSE(messages.textList[2].hasIcon);
    EXPECT_EQ(messages.textList[2].verticalOffset, 40 + 30);
}

}  // namespace
}  // namespace Velmora
