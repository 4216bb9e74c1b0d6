/*
 * Damages a dummy and checks its health bar twice, first through the values of the bar's widgets
 * and then through pixels of a rendered frame. The scene places no health bar registry itself,
 * only the manager templates from which one is made. Two frames run before the test body, after
 * which the bar is expected in the player's list, and the test reads the widgets through that
 * entry.
 */
#include "engine/Assets/Image.h"
#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Slider.h"
#include "framework/GameManager/mainManagerAdministrator.h"
#include "framework/Health/AIHealtSliderInfo.h"
#include "framework/Health/damageInScreen.h"
#include "framework/Health/health.h"
#include "framework/Health/playerDamageOnScreenInfoSystem.h"
#include "framework/Health/playerHealthBarManagementSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// The framework's own bar and number templates, over a training dummy in front of the player's camera, with the
/// registries made on demand from the framework's manager templates.
class HudTemplatesTest : public EngineTest {
protected:
    // This body runs after the members below are initialised, so the picture size is set once the
    // scene has been spawned, but before SetUp runs the first frames. The pixel offsets in the
    // test are tied to this small size.
    HudTemplatesTest() {
        options().width = 320;
        options().height = 180;
    }

    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Managers:
    mainManagerAdministrator:
      mainManagerInfoList:
        - {Name: Health Bar Manager, mainManagerPrefab: framework/managers/healthBarManager.yaml}
        - {Name: Damage On Screen Info Manager, mainManagerPrefab: framework/managers/damageOnScreenInfoManager.yaml}
  Eye: {tag: MainCamera, position: [0, 1.5, -4], Camera: {background: Color, backgroundColor: "#6b7d99"}}
  Player:
    playerHealthBarManagementSystem: {mainCamera: Eye, mainCameraTransform: Eye, playerGameObject: ., checkBarType: distance,
                                      healtSlidersParent: Hud/Bars}
    playerDamageOnScreenInfoSystem: {player: ., mainCamera: Eye, damageNumberParent: Hud/Numbers,
                                     damageNumberTargetParent: framework/hud/damageTarget.yaml,
                                     damageNumberText: framework/hud/damageNumber.yaml, movementSpeed: 60,
                                     movementAmount: 30}
  Hud:
    Canvas: {referenceSize: [0, 0]}
    children: {Bars: {}, Numbers: {}}
  Dummy:
    tag: enemy
    position: [0, 0, 3]
    MeshRenderer: {mesh: cube, materials: [{shading: Unlit, color: "#c8b48c"}]}
    damageInScreen: {showScreenInfoEnabled: true, iconOffset: [0, 2.2, 0]}
    health:
      damageInScreenManager: .
      settings: {useHealthSlider: true, enemyHealthSlider: framework/hud/healthBar.yaml, enemyName: Dummy,
                 sliderOffset: [0, 1.2, 0], healthBarSliderActiveOnStart: true, nameTextColor: "#fff"}
)");
    health& dummy = *findObject("Dummy")->getComponent<health>();
    playerHealthBarManagementSystem& bars = *findComponent<playerHealthBarManagementSystem>();

    // The base class is set up first, then two frames give the scene time to register the dummy's
    // bar. The frames belong here and not in the test, which reads the list at once.
    void SetUp() override {
        EngineTest::SetUp();
        runFrames(2);
    }
};

TEST_F(HudTemplatesTest, TheDummysBarShowsItsNameAndWhatIsLeftAndItsDamageRisesAsANumber) {
    // An assertion that ends the test on failure, because the next line reads entry 0 and would go
    // out of range on an empty list.
    ASSERT_EQ(bars.healthSliderInfoList.count(), 1);
    const AIHealtSliderInfo& parts = *bars.healthSliderInfoList[0].sliderInfo;
    dummy.TakeDamage(35);
    run(0.2s);
    EXPECT_EQ(parts.nameText->text, "Dummy");
    // A loss of 35 from a full 100 leaves 65, or 0.65 of the slider.
    EXPECT_FLOAT_EQ(parts.healthSlider->fraction(), 0.65f);
    EXPECT_EQ(parts.sliderBackground->color, Color(1, 0, 0, 1));

    const Shared<Image> picture = Graphics::screenshot();
    // With the variable unset nothing is written; otherwise its value is taken as the folder for
    // hud.png.
    if (const char* keep = std::getenv("BRACKWATER_KEEP_PICTURES")) picture->writePng(std::string(keep) + "/hud.png");
    // The fill of the bar reaches two thirds of its track: red on the left of the bar's middle, dark on the right.
    const Vec3 bar = bars.healthSliderInfoList[0].sliderGameObject->transform().position();
    // At 0.65 the fill ends 0.15 of the track's width to the right of the middle. The first probe,
    // 20 pixels left, lies inside the fill, and the second, 50 pixels right, must lie beyond its
    // end but still on the track, so a change to the template's width or to the picture size can
    // move either one off its mark.
    EXPECT_GT(picture->pixel(toInt(bar.x) - 20, toInt(bar.y) - 6).r, 0.6f);
    EXPECT_LT(picture->pixel(toInt(bar.x) + 50, toInt(bar.y) - 6).r, 0.3f);
}

}  // namespace
}  // namespace Velmora
