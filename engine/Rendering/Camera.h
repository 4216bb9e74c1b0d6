#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

/// What a camera does to its finished picture.
struct ScreenEffect {
    Color color = Color::white;  ///< Multiplies the picture.
    Color tint = Color::clear;  ///< Laid over the picture by its alpha.
    float saturation = 1;  ///< 0 is grey.
    float brightness = 1;
    float vignette = 0;  ///< How much darker the corners are, from 0 to 1.
    /// Above 0, the picture is made of square blocks of one colour each, this many across its width.
    float blocks = 0;
    /// Shown in every block, tinted by the block's colour: tiles, stitches, letters. White leaves the block as it is.
    Shared<Texture> blockPicture;

    /// The properties of a material that `of` reads, under the names that its shader gives them; an empty name reads
    /// nothing.
    struct PropertyNames {
        std::string color = "_Color";  ///< Multiplies the picture.
        std::string tint = "_TintColor";  ///< Multiplies it too.
        std::string blockCount = "BlockCount";  ///< Its first number is the blocks across.
        std::string blockPicture = "_SprTex";  ///< The picture in each block.
    };

    /// A material drawn over the whole picture. A colour that the material lacks leaves the picture as it is.
    static ScreenEffect of(const Material& material, const PropertyNames& names);
    static ScreenEffect of(const Material& material);

    bool operator==(const ScreenEffect&) const = default;
};

/// Shows the scene as seen along the object's z axis. Screen points are pixels from the lower left and viewport points
/// run from 0 to 1; the z of both is the depth in metres, negative behind the camera.
class Camera : public Component {
public:
    /// What lies behind the scene.
    enum class Background {
        Sky,
        Color,
        KeepPicture,  ///< What earlier cameras drew, however near it is.
        KeepPictureAndDepth,
    };

    float fieldOfView = 60;  ///< Degrees from the bottom of the picture to its top.
    float nearClip = 0.15f;
    float farClip = 500;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of an orthographic view, in metres.
    float depth = 0;  ///< Cameras draw by rising depth.
    LayerMask cullingMask = LayerMask::all;
    Rect viewport{0, 0, 1, 1};  ///< The part of the screen or target that it fills.
    Background background = Background::Sky;
    Color backgroundColor{0.19f, 0.3f, 0.47f};
    Shared<RenderTexture> target;  ///< Draws into this instead of the screen.
    ScreenEffect effect;

    /// The oldest active camera tagged "MainCamera", or unset.
    static Ref<Camera> main();
    /// The active ones, in drawing order.
    static List<Ref<Camera>> all();

    Rect pixelRect() const;
    /// Width over height.
    float aspect() const;

    Vec3 worldToScreen(Vec3 point) const;
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    /// Rays start on the near plane.
    Ray screenRay(Vec2 point) const;
    Ray viewportRay(Vec2 point) const;
    /// Whether any of the box may lie in view.
    bool sees(const Bounds& bounds) const;
    /// Half the width and height of the view at that depth, in metres.
    Vec2 halfSizeAt(float distance) const;

    /// Draws into `target` now, enabled or not. Throws without a target.
    void render();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
