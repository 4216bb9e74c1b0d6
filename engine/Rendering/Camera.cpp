/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport and the
 * screen. Screen conversions go through viewport points, with `pixelRect` giving the scale and
 * offset. Viewport conversions rest on `halfSizeAt`, the extent of the view at a depth, which
 * hides most of the difference between perspective and orthographic views.
 */
#include "engine/Rendering/Camera.h"

#include "engine/Rendering/Material.h"

#include "engine/Core/Options.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/Private/Pipeline/ViewVolume.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr std::string_view mainTag = "MainCamera";

/// The oldest first.
List<Ref<Camera>> activeCameras;

const StateReset reset([] { activeCameras.clear(); });

}  // namespace

Ref<Camera> Camera::main() {
    const Ref<Camera>* found = activeCameras.find([](Ref<Camera> camera) { return camera->object().tag() == mainTag; });
    return found ? *found : nullptr;
}

List<Ref<Camera>> Camera::all() {
    List<Ref<Camera>> cameras = activeCameras;
    // Sorts a copy, since `main` relies on the order of the original. Being stable, it keeps that
    // order among equal depths: depths 0, -1, 0 draw as second, first, third.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->depth; });
    return cameras;
}

void Camera::onEnable() {
    // Inserted at its sorted place and not at the end, so a camera that is switched off and on
    // again does not lose its rank.
    activeCameras.insert(std::upper_bound(activeCameras.begin(), activeCameras.end(), Ref<Camera>(this)), this);
}

void Camera::onDisable() {
    activeCameras.remove(this);
}

Rect Camera::pixelRect() const {
    const Vec2 size =
        target ? target->size() : Vec2(static_cast<float>(options().width), static_cast<float>(options().height));
    // A viewport of {0.5, 0, 0.5, 1} on 1920 by 1080 pixels gives {960, 0, 960, 1080}.
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::aspect() const {
    const Rect rect = pixelRect();
    // An empty rectangle counts as square, which avoids dividing by zero.
    return rect.width > 0 && rect.height > 0 ? rect.width / rect.height : 1;
}

Vec2 Camera::halfSizeAt(float distance) const {
    // With 60 degrees at 10 metres the half height is 10 * tan(30°), about 5.77. The clamp keeps
    // the half angle below 90 degrees, where the tangent has no finite value. An orthographic view
    // ignores the distance.
    const float height =
        orthographic ? orthographicSize : distance * std::tan(clamp(fieldOfView, 0.01f, 179) * degreesToRadians / 2);
    return {height * aspect(), height};
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = transform().directionToLocal(point - transform().position());
    const Vec2 halfSize = halfSizeAt(local.z);
    // In perspective the view shrinks to a point at depth 0, and the division below would have no
    // usable result.
    if (halfSize.y == 0) return {0, 0, local.z};
    // Maps -1 to 1 onto 0 to 1, so a point halfway to the right edge gets x = 0.75. Behind a
    // perspective camera the half size is negative and x and y come out mirrored, so check z
    // before using them.
    return Vec3((local.xy() / halfSize + Vec2::one) / 2, local.z);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 inViewport = worldToViewport(point);
    const Rect rect = pixelRect();
    return Vec3(rect.min() + inViewport.xy() * rect.size(), inViewport.z);
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec2 across = (point.xy() * 2 - Vec2::one) * halfSizeAt(point.z);
    return transform().position() + transform().directionToWorld(Vec3(across, point.z));
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Rect rect = pixelRect();
    return viewportToWorld(Vec3((point.xy() - rect.min()) / rect.size(), point.z));
}

Ray Camera::viewportRay(Vec2 point) const {
    // Orthographic rays are parallel. Perspective rays aim at the point's place on the plane one
    // metre ahead.
    const Vec3 direction = orthographic ? Vec3::forward : Vec3((point * 2 - Vec2::one) * halfSizeAt(1), 1).normalized();
    return {viewportToWorld(Vec3(point, nearClip)), transform().directionToWorld(direction)};
}

Ray Camera::screenRay(Vec2 point) const {
    const Rect rect = pixelRect();
    return viewportRay((point - rect.min()) / rect.size());
}

bool Camera::sees(const Bounds& bounds) const {
    return ViewVolume::of(*this).touches(bounds);
}

ScreenEffect ScreenEffect::of(const Material& material) {
    return of(material, PropertyNames());
}

ScreenEffect ScreenEffect::of(const Material& material, const PropertyNames& names) {
    ScreenEffect effect;
    if (material.hasProperty(names.color)) effect.color = material.getColor(names.color);
    // Multiplies into `color`, not into the effect's own `tint`, which is laid over the picture
    // instead. A colour of 0.5 and a tint of 0.5 give 0.25.
    if (material.hasProperty(names.tint)) effect.color = effect.color * material.getColor(names.tint);
    effect.blocks = material.hasProperty(names.blockCount) ? material.getColor(names.blockCount).r : 0;
    effect.blockPicture = material.getTexture(names.blockPicture);
    return effect;
}

void Camera::render() {
    Graphics::drawToTarget(*this);
}

}  // namespace engine
