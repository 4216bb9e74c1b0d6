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

void Radar::onUpdate() {
    if (!player) return;

    const Vec3 centre = player->position();
    const float yaw = player->eulerAngles().y * degreesToRadians;
    for (const Ref<RadarableObject> target : _radarableObjects)
        if (target) placeBlip(*target, centre, yaw);
}

void Radar::placeBlip(RadarableObject& target, Vec3 centre, float yaw) const {
    const Vec3 away = target.transform().position() - centre;
    const float room = _radarImageHalfHeight - target.ImageHalfHeight();
    const float reach = room * clamp01(away.length() / radarRadius);
    const float bearing = std::atan2(away.x, away.z) - yaw;
    target.SetRectLocalPosition({reach * std::sin(bearing), reach * std::cos(bearing)});
}

}  // namespace Brackwater::UI
