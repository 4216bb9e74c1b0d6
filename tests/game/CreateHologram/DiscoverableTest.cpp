#include "engine/Assets/Image.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Ui/Canvas.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/CreateHologram/ScanViewHologram.h"
#include "game/shooter/AI/CombatUnit.h"
#include "tests/game/ConstructObjects/WorkshopTest.h"

using namespace engine;
using namespace Quillmark;

namespace {

class DiscoverableTest : public WorkshopTest {
protected:
    // A crate still to be found, drawn as a hologram under the camera with the panels of the screen put away and a
    // plain background behind it, so that its pixels are its own and what shows through it.
    static Ref<SceneObject> placeHologramAlone() {
        const Ref<SceneObject> hidden = place(crate, Vec3::zero);
        lookDownAt(0, 0);
        EXPECT_TRUE(isHologram(*hidden));
        for (const auto& canvas : findComponents<Canvas>()) canvas->object().setActive(false);
        Camera::main()->background = Camera::Background::Color;
        return hidden;
    }
};

TEST_F(DiscoverableTest, ShowsAsAHologramOnlyNearTheAimAndNearTheCamera) {
    const Ref<SceneObject> hidden = place(radio, Vec3::zero);
    lookDownAt(0, 0);
    EXPECT_TRUE(isHologram(*hidden));
    EXPECT_TRUE(hidden->transform().find("Beat")->getComponent<Renderer>()->materials.empty());
    // A glance away, as the view jolts in a fight, leaves it shown; a look away for longer restores it.
    lookDownAt(5, 0);
    EXPECT_TRUE(isHologram(*hidden));
    run(0.5s);
    EXPECT_FALSE(isHologram(*hidden));
    lookDownAt(0, 0);
    Camera::main()->transform().setPosition({0, 200, 0});
    run(1s);
    EXPECT_FALSE(isHologram(*hidden));
}

TEST_F(DiscoverableTest, AHologramIsASeeThroughTintOverWhatLiesBehindIt) {
    const Ref<SceneObject> hidden = placeHologramAlone();
    Camera& eye = *Camera::main();
    // How much of the picture the middle of its top face covers: the same frame over black and over white.
    const Vec3 face = eye.worldToScreen(hidden->getComponent<Renderer>()->bounds().center);
    const auto meanOver = [&](Color background) {
        eye.backgroundColor = background;
        const Shared<Image> picture = Graphics::screenshot();
        float sum = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const Color pixel = picture->pixel(toInt(face.x) + dx * 2, toInt(face.y) + dy * 2);
                sum += (pixel.r + pixel.g + pixel.b) / 3;
            }
        return sum / 49;
    };
    const float covered = 1 - (meanOver(Color::white) - meanOver(Color::black));
    EXPECT_GT(covered, 0.2f);
    EXPECT_LT(covered, 0.55f);
}

TEST_F(DiscoverableTest, AHologramIsLitFaceByFaceWithFaintLines) {
    const Ref<SceneObject> hidden = placeHologramAlone();
    Camera& eye = *Camera::main();
    eye.backgroundColor = Color::black;
    // Seen from above and to the side, away from where the light comes from: its top and two of its sides.
    const Bounds box = hidden->getComponent<Renderer>()->bounds();
    eye.transform().setPosition(box.center + Vec3{-2.5f, 2.5f, 2.5f} * box.size().y);
    eye.transform().lookAt(box.center);
    run(0.1s);
    ASSERT_TRUE(isHologram(*hidden));
    const Shared<Image> picture = Graphics::screenshot();
    const auto brightnessAt = [&](Vec3 point) {
        const Vec3 pixelPoint = eye.worldToScreen(point);
        const Color pixel = picture->pixel(toInt(pixelPoint.x), toInt(pixelPoint.y));
        return (pixel.r + pixel.g + pixel.b) / 3;
    };
    const auto meanOfFace = [&](Vec3 middle, Vec3 across, Vec3 along, float* spread) {
        float sum = 0, squares = 0;
        const int count = 81;
        for (int i = -4; i <= 4; ++i)
            for (int j = -4; j <= 4; ++j) {
                const float value = brightnessAt(middle + across * (0.08f * i) + along * (0.08f * j));
                sum += value;
                squares += value * value;
            }
        const float mean = sum / count;
        if (spread) *spread = std::sqrt(std::max(squares / count - mean * mean, 0.0f));
        return mean;
    };
    const Vec3 half = box.extents;
    float sideSpread = 0;
    const float top = meanOfFace(box.center + Vec3{0, half.y, 0}, Vec3{half.x, 0, 0}, Vec3{0, 0, half.z}, nullptr);
    const float side = meanOfFace(box.center + Vec3{0, 0, half.z}, Vec3{half.x, 0, 0}, Vec3{0, half.y, 0}, &sideSpread);
    // The top, turned to the light, is plainly brighter than a side turned from it, as a solid's would be.
    EXPECT_GT(top, side * 1.3f);
    // Its lines shimmer faintly over the side rather than stripe it: what varies there is mostly its own grain.
    EXPECT_LT(sideSpread, 0.08f);
}

TEST_F(DiscoverableTest, AKnownKindIsOrdinaryFromTheStart) {
    record().openIDCreatePrefabs = {radio};
    const Ref<SceneObject> known = place(radio, Vec3::zero);
    EXPECT_FALSE(known->getComponent<OpenConstructPrefab>());
    EXPECT_FALSE(known->getComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(known->getComponent<CombatUnit>()->type(), CombatUnitType::Radio);
}

TEST_F(DiscoverableTest, ATestObjectDiscoversItself) {
    loadTemplate("game/props/crate.yaml")->getComponent<OpenConstructPrefab>()->isOpenTest = true;
    EXPECT_FALSE(place(crate, Vec3::zero)->getComponent<OpenConstructPrefab>());
    EXPECT_EQ(record().openIDCreatePrefabs, List<int>{crate});
}

TEST_F(DiscoverableTest, TheScannerShowsWhatIsAroundTheAimAndFreesWhatIsKnownByNow) {
    const Ref<SceneObject> near = place(crate, {3, 0, 0});
    const Ref<SceneObject> far = place(crate, {13, 0, 0});
    lookDownAt(0, 0);
    SceneObject& scanner = the<ScanViewHologram>().object();
    scanner.setActive(true);
    EXPECT_TRUE(isHologram(*near));
    EXPECT_FALSE(isHologram(*far));

    lookDownAt(10, 0);
    run(0.5s);
    EXPECT_FALSE(isHologram(*near));
    EXPECT_TRUE(isHologram(*far));
    scanner.setActive(false);
    EXPECT_FALSE(isHologram(*far));

    record().openIDCreatePrefabs = {crate};
    scanner.setActive(true);
    runFrames();
    EXPECT_FALSE(far->getComponent<OpenConstructPrefab>());
    EXPECT_FALSE(far->getComponent<Rigidbody>()->isKinematic());
}

}  // namespace
