#pragma once

#include "game/Game.h"

namespace Brackwater::UI {

class Radar;

/// Shows its object on the radar, in the colour of its alliance if it has a combat unit. Place one of the derived
/// classes, which also take the blip away again.
class RadarableObject : public engine::Component {
public:
    Ref<SceneObject> RadarableImagePrefab;  ///< The blip: a widget with a picture.

    float ImageHalfHeight() const { return imageHalfHeight; }
    /// The blip's; unset until it is made.
    Ref<Transform> RectTransform() const { return _createdRectTransform; }
    void SetRectLocalPosition(Vec2 position);
    void DestroyRadarableObject();

protected:
    void onStart() override;

private:
    bool checkBlipTemplate();
    void tintByAlliance(engine::Picture& blip) const;

    Ref<Radar> _radar;
    Ref<SceneObject> _radarableImgObject;  ///< The blip.
    Ref<Transform> _createdRectTransform;
    float imageHalfHeight = 0;
};

}  // namespace Brackwater::UI
