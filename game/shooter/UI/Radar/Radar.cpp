/*
 * Places blips on a round map whose up is the player's forward. A marker joins with its blip
 * already made, is placed again on each update while the player's transform is there, and drops
 * out of the list when it is removed.
 */
#include "game/shooter/UI/Radar/Radar.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/UI/Radar/RadarableObject.h"

using namespace engine;

namespace Brackwater::UI {

void Radar::onCreate() {
    instance = this;
    _radarImageHalfHeight = Widget::of(*radarImg).rect().size().y / 2;
}

void Radar::onStart() {
    if (PlayerBehaviour::instance) player = PlayerBehaviour::instance->transform();
}

void Radar::Subscribe() {
    showOn(Events::SceneLoaded, Events::GameResumed);
    hideOn(Events::GamePaused, Events::PlayerDied);
}

void Radar::AddRadarableObject(Ref<RadarableObject> obj) {
    const Blip blip{obj, obj->transform(), obj->RectTransform(), obj->ImageHalfHeight()};
    _radarableObjects.add(blip);
    // A mark made after this frame's update would otherwise be drawn once at the middle, on the player.
    if (player) placeBlip(blip, player->position(), player->eulerAngles().y * degreesToRadians);
}

void Radar::RemoveRadarableObject(Ref<RadarableObject> obj) {
    // A marker that never joined is not found, and the list stays as it is.
    const auto blip = std::ranges::find(_radarableObjects, obj, &Blip::marker);
    if (blip != _radarableObjects.end()) _radarableObjects.erase(blip);
}

void Radar::onUpdate() {
    if (!player) return;

    const Vec3 centre = player->position();
    const float yaw = player->eulerAngles().y * degreesToRadians;
    for (const Blip& blip : _radarableObjects)
        if (blip.marker) placeBlip(blip, centre, yaw);
}

void Radar::placeBlip(const Blip& blip, Vec3 centre, float yaw) const {
    const Vec3 away = blip.marked->position() - centre;
    // Keeps the whole blip inside the rim: a half height of 100 with a blip of 10 leaves 90.
    const float room = _radarImageHalfHeight - blip.imageHalfHeight;
    // The distance counts height too. At 25 of a radius of 50, a room of 90 gives 45; beyond the
    // radius the blip stays at 90.
    const float reach = room * clamp01(away.length() / radarRadius);
    // Zero is +z and grows towards +x, as yaw does: a mark due +x with a yaw of 90 degrees gets 0,
    // straight up.
    const float bearing = std::atan2(away.x, away.z) - yaw;
    blip.image->setLocalPosition({reach * std::sin(bearing), reach * std::cos(bearing), 0});
}

}  // namespace Brackwater::UI
