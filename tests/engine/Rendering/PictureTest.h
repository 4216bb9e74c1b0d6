/*
 * Gives rendering tests a scene to fill, a screenshot to sample and a tolerant color comparison. A
 * test puts shapes and suns before the camera, and colorAt projects a world point through that
 * same camera to find the pixel to read. The color it returns goes to looks, whose result carries
 * its own failure message into EXPECT_TRUE.
 */
#pragma once

#include "engine/Assets/Image.h"
#include "engine/Assets/Mesh.h"
#include "engine/Core/Options.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/Light.h"
#include "engine/Rendering/MeshRenderer.h"
#include "tests/Support/EngineTest.h"

namespace engine {

/// A small picture from a camera at the origin that looks along z, at black.
class PictureTest : public EngineTest {
protected:
    PictureTest() {
        options().width = 160;
        options().height = 120;
        camera.background = Camera::Background::Color;
        camera.backgroundColor = Color::black;
    }

    static MeshRenderer& place(Primitive shape, Vec3 position, Color color, Shading shading = Shading::Unlit) {
        MeshRenderer& renderer = make<MeshRenderer>();
        renderer.setMesh(Mesh::primitive(shape));
        renderer.transform().setPosition(position);
        renderer.material()->color = color;
        renderer.material()->shading = shading;
        return renderer;
    }

    static Light& addSun(Vec3 direction) {
        Light& sun = make<Light>();
        sun.kind = Light::Kind::Sun;
        sun.transform().setForward(direction);
        return sun;
    }

    /// Where that point of the world lies in `picture`.
    Color colorAt(const Image& picture, Vec3 point) const {
        // The projection uses the camera as it is now, so the camera must not have moved since
        // `picture` was taken.
        const Vec3 pixel = camera.worldToScreen(point);
        return picture.pixel(toInt(pixel.x), toInt(pixel.y));
    }
    // Takes a new screenshot at each call, while the overload above reads many points from one
    // picture.
    Color colorAt(Vec3 point) const { return colorAt(*Graphics::screenshot(), point); }

    // Compares red, green and blue within the tolerance and leaves alpha out.
    static testing::AssertionResult looks(Color actual, Color expected, float tolerance = 0.03f) {
        return isNear({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, tolerance);
    }

    Camera& camera = make<Camera>();
};

}  // namespace engine
