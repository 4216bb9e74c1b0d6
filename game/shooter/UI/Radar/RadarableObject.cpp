/*
 * Makes a blip under the radar's picture on start, tints and measures it, then hands it to the
 * radar, which moves it from then on. Taking it away destroys the blip and removes its entry from
 * the radar.
 */
#include "game/shooter/UI/Radar/RadarableObject.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/UI/Radar/Radar.h"

using namespace engine;

namespace Brackwater::UI {

void RadarableObject::onStart() {
    _radar = Radar::GetInstance();
    // Without a usable prefab or a radar no blip is made, and the later removal finds nothing to
    // undo.
    if (!checkBlipTemplate() || !_radar) return;

    _radarableImgObject = instantiate(RadarableImagePrefab, {.parent = _radar->GetRadarImage()->transform()});
    _createdRectTransform = _radarableImgObject->transform();
    _createdRectTransform->setLocalScale(Vec3::one);
    tintByAlliance(*_radarableImgObject->getComponent<Picture>());
    imageHalfHeight = Widget::of(*_radarableImgObject).rect().size().y / 2;
    // Has to come last, since the radar copies the blip's transform and half height as the marker
    // joins.
    _radar->AddRadarableObject(this);
}

// A prefab left unset is refused without a log; one that lacks a picture is logged and cleared.
bool RadarableObject::checkBlipTemplate() {
    if (RadarableImagePrefab && !RadarableImagePrefab->getComponent<Picture>()) {
        Log::error("RadarableObject: RadarableImagePrefab has to have Image Component.");
        RadarableImagePrefab = nullptr;
    }
    return static_cast<bool>(RadarableImagePrefab);
}

// Without a unit or its image data the blip keeps the prefab's colour.
void RadarableObject::tintByAlliance(Picture& blip) const {
    const Ref<CombatUnit> unit = getComponent<CombatUnit>();
    if (const CombatUnitImageData* look = unit ? unit->CombatUnitImageData() : nullptr)
        blip.color = look->color.withAlpha(1);
}

void RadarableObject::SetRectLocalPosition(Vec2 position) {
    _createdRectTransform->setLocalPosition({position.x, position.y, 0});
}

void RadarableObject::DestroyRadarableObject() {
    if (!_radarableImgObject || !_radar) return;

    destroy(_radarableImgObject);
    _radar->RemoveRadarableObject(this);
}

}  // namespace Brackwater::UI
