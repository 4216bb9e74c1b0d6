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
    /// Takes a marker whose blip has been made.
    void AddRadarableObject(Ref<RadarableObject> obj);
    void RemoveRadarableObject(Ref<RadarableObject> obj);

    void Subscribe() override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    /// What each frame reads of a marker, taken when it joins: its object, its blip and the blip's size stay the same
    /// for its life. Read from the markers themselves, they cost two more lines of the cache per marker and frame.
    struct Blip {
        Ref<RadarableObject> marker;
        Ref<Transform> marked;
        Ref<Transform> image;
        float imageHalfHeight = 0;
    };

    void placeBlip(const Blip& blip, Vec3 centre, float yaw) const;

    List<Blip> _radarableObjects;
    Ref<Transform> player;
    float _radarImageHalfHeight = 0;
    static inline Ref<Radar> instance;
};

}  // namespace Brackwater::UI
