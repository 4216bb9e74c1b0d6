/*
 * Works out what one camera sees and which lights matter to it, and packs the result into the
 * uniform block that the shaders read. The constructor's order counts: the camera's volume comes
 * first because lamps are tested against it, and the sun is chosen before the shadow volume is
 * fitted along its rays. The view keeps a reference to the settings and bare pointers to the
 * lights and the environment, so it must not outlive them.
 */
#include "engine/Rendering/Private/Pipeline/SceneView.h"

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Environment.h"
#include "engine/Rendering/Light.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

/// How far ahead of the camera the middle of the shadow map lies, as a part of its radius.
constexpr float shadowLead = 0.72f;
/// Metres towards the sun from which things still throw their shadow into the map.
constexpr float casterReach = 60;
/// No shadow is taken to be longer than this many times its caster's radius, plus `longestDrop` metres.
constexpr float longestShadow = 4;
constexpr float longestDrop = 8;
/// The part of a spot's cone over which its light fades.
constexpr float spotSoftness = 0.3f;
// At a wind speed of 5 the clouds drift by 0.02 a second, so their offset wraps round after 50
// seconds.
constexpr float cloudDriftPerSecond = 0.004f;
/// Shaders get the time modulo this, to keep its precision.
constexpr double shaderTimePeriod = 3600;

Vec4 with(Vec3 vector, float w) {
    return {vector.x, vector.y, vector.z, w};
}

Vec4 with(Color color, float w) {
    return {color.r, color.g, color.b, w};
}

// The dot product of the result with (direction, 1) is 0 at the rim of the cone and 1 where the
// fade ends. A spot of 60 degrees lights nothing from 30 degrees off its axis and shines fully
// within 21. Other lamps get a constant 1.
Vec4 coneOf(const Light& lamp) {
    if (lamp.kind != Light::Kind::Spot) return {0, 0, 0, 1};
    // At an angle of 0 both cosines would be 1, and the slope a division by zero.
    const float halfAngle = clamp(lamp.spotAngle, 1, 179) * degreesToRadians / 2;
    const float slope = 1 / (std::cos(halfAngle * (1 - spotSoftness)) - std::cos(halfAngle));
    return with(lamp.transform().forward() * slope, -std::cos(halfAngle) * slope);
}

const Environment* currentEnvironment() {
    if (const Ref<Environment> environment = Environment::current()) return environment.get();
    static const Environment* const fineDay = new Environment;  // Never destroyed: it outlives every scene.
    return fineDay;
}

}  // namespace

SceneView::SceneView(const Camera& camera, const QualitySettings& quality)
    : settings(quality), environment(currentEnvironment()) {
    cameraVolume = ViewVolume::of(camera, environment->fog ? environment->fogEnd : infinity);
    chooseLights(camera.cullingMask);
    if (sun && sun->shadows) sunVolume = fitShadowVolume();
}

void SceneView::chooseLights(LayerMask layers) {
    for (const Ref<Light>& light : Light::active()) {
        if (light->intensity <= 0) continue;
        if (light->kind == Light::Kind::Sun) {
            // The brightest sun wins, the first among equals, whatever its layer.
            if (!sun || light->intensity > sun->intensity) sun = light.get();
        } else if (light->range > 0 && layers.contains(light->object().layer()) &&
                   cameraVolume.touches({light->transform().position(), Vec3::one * light->range})) {
            lamps.push_back(light.get());
        }
    }
    // The 1 keeps a lamp at the eye from dividing by zero. Intensity 2 and range 10 at 4 metres
    // give 4, and rank behind intensity 1 and range 10 at 1 metre, which give 5.
    std::ranges::stable_sort(lamps, std::greater(), [&](const Light* lamp) {
        return lamp->intensity * lamp->range / (1 + distance(lamp->transform().position(), cameraVolume.pose.origin));
    });
    // `mostLamps` must not exceed `lampSlots`, since `describeLights` fills the slots without a
    // check.
    if (std::ssize(lamps) > settings.mostLamps) lamps.resize(static_cast<std::size_t>(settings.mostLamps));
}

float SceneView::shadowPixelSize() const {
    return 2 * settings.shadowRadius / static_cast<float>(settings.shadowMapSize);
}

ViewVolume SceneView::fitShadowVolume() const {
    const float radius = settings.shadowRadius;
    // With a radius of 50 the middle lies 36 metres ahead, so the map still reaches 14 metres
    // behind the camera.
    const Vec3 middle = cameraVolume.pose.point(Vec3::forward * (radius * shadowLead));
    Affine pose = Affine::from(Vec3::zero, Quat::lookRotation(sun->transform().forward()));

    // The map moves by whole pixels, or the edges of shadows would crawl as the camera moves.
    const float pixel = shadowPixelSize();
    const auto snapped = [&](Vec3 axis) { return std::round(dot(middle, axis) / pixel) * pixel; };
    pose.origin = pose.vector({snapped(pose.x), snapped(pose.y), snapped(pose.z)});
    return {pose, {radius, radius}, -radius - casterReach, 2 * radius, true};
}

bool SceneView::isLamplit(const Bounds& bounds) const {
    return std::ranges::any_of(lamps, [&](const Light* lamp) {
        const Vec3 position = lamp->transform().position();
        return distance(bounds.closestPoint(position), position) < lamp->range;
    });
}

bool SceneView::seesShadowOf(const Bounds& bounds) const {
    if (!sunVolume || !sunVolume->touches(bounds)) return false;
    // Extents of length 2 give a shadow of 16 metres, along which the bounds are swept away from
    // the sun.
    const float length = bounds.extents.length() * longestShadow + longestDrop;
    return cameraVolume.touchesSwept(bounds, sunVolume->pose.z * length);
}

SceneUniforms SceneView::uniforms() const {
    const Affine& pose = cameraVolume.pose;
    const float drift = Time::now() * environment->windSpeed * cloudDriftPerSecond;
    SceneUniforms uniforms{
        .worldToClip = cameraVolume.worldToClip(),
        .eye = with(pose.origin, static_cast<float>(std::fmod(Time::preciseNow(), shaderTimePeriod))),
        .viewRight = with(pose.x * cameraVolume.halfSize.x, 0),
        .viewUp = with(pose.y * cameraVolume.halfSize.y, 0),
        .viewForward = with(pose.z * (cameraVolume.orthographic ? cameraVolume.halfSize.y : 1), 0),
        .ambientSky = with(environment->ambientSky, 0),
        .ambientGround = with(environment->ambientGround, 0),
        .skyColor = with(environment->skyColor, repeat(drift, 1)),
        .horizonColor = with(environment->horizonColor, 0),
        .cloudColor = with(environment->cloudColor, environment->cloudiness)};
    if (environment->fog) {
        // Fog from 20 to 120 metres has a slope of 0.01, so the plane gives 0.5 at a depth of 70.
        // The minimum avoids dividing by zero when start and end meet.
        const float slope = 1 / std::max(environment->fogEnd - environment->fogStart, 0.01f);
        uniforms.fogPlane = with(pose.z * slope, -(dot(pose.z, pose.origin) + environment->fogStart) * slope);
    }
    describeLights(uniforms);
    return uniforms;
}

void SceneView::describeLights(SceneUniforms& uniforms) const {
    if (sun) {
        uniforms.toSun = with(-sun->transform().forward(), shadowPixelSize());
        uniforms.sunColor = with(sun->color * sun->intensity, clamp01(sun->shadowStrength));
    }
    if (sunVolume) uniforms.worldToShadow = sunVolume->worldToClip();
    for (std::size_t slot = 0; slot < lamps.size(); ++slot) {
        const Light& lamp = *lamps[slot];
        // `chooseLights` has dropped lamps without range, so this does not divide by zero.
        uniforms.lampPosition[slot] = with(lamp.transform().position(), 1 / square(lamp.range));
        uniforms.lampColor[slot] = with(lamp.color * lamp.intensity, 0);
        uniforms.lampCone[slot] = coneOf(lamp);
    }
}

}  // namespace engine
