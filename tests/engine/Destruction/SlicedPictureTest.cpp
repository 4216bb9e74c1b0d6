/*
 * Cuts a red cube through its centre and reads pixels from the picture with one half hidden at a
 * time. White at the cut shows both which piece is which and that each cut face is drawn when seen
 * from outside its own piece.
 */
#include "engine/Destruction/MeshSlicer.h"
#include "tests/engine/Rendering/PictureTest.h"

namespace engine {
namespace {

using SlicedPictureTest = PictureTest;

TEST_F(SlicedPictureTest, TheCutFacesShowTheCrossSectionFromOutsideEachPiece) {
    MeshRenderer& box = place(Primitive::Cube, {0, 0, 3}, Color::red);
    const Shared<Material> inside = makeShared<Material>();
    inside->color = Color::white;
    inside->shading = Shading::Unlit;
    // The piece in front of the plane is the one nearer the camera.
    const SlicedPieces pieces =
        MeshSlicer::slice(box.object(), {0, 0, 3}, Vec3::back, {.crossSectionMaterial = inside});
    ASSERT_TRUE(pieces);
    box.object().setActive(false);

    pieces.front->setActive(false);
    EXPECT_TRUE(looks(colorAt({0, 0, 3}), Color::white));
    EXPECT_TRUE(looks(colorAt({0.45f, 0.45f, 3}), Color::white));
    pieces.front->setActive(true);
    pieces.behind->setActive(false);
    EXPECT_TRUE(looks(colorAt({0, 0, 2.5f}), Color::red));
    // The cut face of this piece looks away from the camera until half a turn brings it round.
    pieces.front->transform().setRotation(Quat::euler(0, 180, 0));
    EXPECT_TRUE(looks(colorAt({0, 0, 3}), Color::white));
}

}  // namespace
}  // namespace engine
