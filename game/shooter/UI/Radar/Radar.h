#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI {

class RadarableObject;

/// A round map of what is near the player, with the player's forward direction up.
class Radar : public CanvasElement {
public:
    Ref<engine::Picture> radarImg;  ///< The disc that holds the blips, with its pivot at its centre.
    float radarRadius = 50;  ///< Metres. What is further away sits on the rim.

    static Ref<Radar> GetInstance() { return instance; }
    Ref<engine::Picture> GetRadarImage() const { return radarImg; }
    void AddRadarableObject(Ref<RadarableObject> obj) { _radarableObjects.add(obj); }
    void RemoveRadarableObject(Ref<RadarableObject> obj) { _radarableObjects.remove(obj); }

    void Subscribe() override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void placeBlip(RadarableObject& target, Vec3 centre, float yaw) const;

    List<Ref<RadarableObject>> _radarableObjects;
    Ref<Transform> player;
    float _radarImageHalfHeight = 0;
    static inline Ref<Radar> instance;
};

}  // namespace Brackwater::UI
