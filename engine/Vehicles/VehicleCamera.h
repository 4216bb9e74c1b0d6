#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Renderer;

/// Follows a vehicle from behind, stays level and keeps out of walls. A vehicle that one gets into is first seen the
/// way that the view already looked, and the camera comes round behind it from there, gently, while it still stands;
/// where the view looked far off the vehicle's way, it starts behind the vehicle instead.
/// Where a wall behind the vehicle pulls it in, it swings round to the open side of a corner, if one has room, though
/// not while the vehicle backs up: then it holds its place behind. Where it is still pulled in, it climbs up over the
/// vehicle and looks down on it, as far as there is room above; only what is left of the pull brings it in onto the
/// vehicle, whose pictures, its driver's too, then fade, so that the roll cage or the driver's head does not fill the
/// view. Crowns and shades that it stands in, passes close by or looks through (`seeThrough`) fade as well, and so do
/// the posts that it looks past or that hide a side of the vehicle, and the props, crates and drums, that it passes
/// close by.
class VehicleCamera : public Component {
public:
    Ref<Transform> target;
    /// What is moved. Unset takes the camera on this object, or else the main camera.
    Ref<Transform> view;
    float distance = 6.5f;
    float height = 2.6f;
    float lookHeight = 1.3f;  ///< Above the target.
    float pullBack = 0.04f;  ///< Further metres for each metre a second.
    float turnTime = 0.3f;  ///< Seconds that it takes to swing in behind.
    /// Seconds of the first swing in behind a vehicle that one has got into, which may be half a turn.
    float firstTurnTime = 0.8f;
    /// Degrees off the vehicle's heading beyond which the view that one had on getting in is not kept: the camera
    /// starts behind the vehicle, looking its way. Swung round from a view that faced the other way, it would sweep
    /// half round the vehicle, ten metres and more, and still be sweeping as the driver set off.
    float longestFirstSwing = 120;
    /// Degrees to either side within which the camera looks for room when a wall behind pulls it in.
    float sideSearch = 60;
    /// Degrees up, beyond its resting slope, within which the camera climbs over the vehicle where a wall behind still
    /// pulls it in.
    float riseSearch = 70;
    /// Only solid colliders that stay where they are count: static ones, those of kinematic bodies, and those of bodies
    /// that lie still, such as a parked car; not the target's own.
    LayerMask obstacles = LayerMask::all;
    /// Metres from the vehicle's box within which its pictures begin to fade; at `fadeEnd` and nearer, and inside
    /// the box, they keep `fadedShare`.
    float fadeStart = 1.2f;
    float fadeEnd = 0.4f;
    float fadedShare = 0.2f;
    /// Triggers round what the camera may stand in, such as a tree's crown: what stands below their parent fades to
    /// `fadedShare` while the camera stands in it or looks through it at the vehicle.
    LayerMask seeThrough = LayerMask::none;
    /// Metres round the camera within which such a crown fades though the camera is not in it: one that the camera
    /// passes close beside fills a third of the picture with green.
    float crownReach = 1.2f;
    /// Metres across up to which a static solid at least `postHeight` tall is a post, such as a tree's stem or a lamp:
    /// the camera looks past one close behind the vehicle rather than being pulled in by it onto the car, and a post
    /// that it stands by or looks through at the vehicle fades to `fadedShare`. 0 makes every solid a wall.
    float postGirth = 0;
    float postHeight = 1.8f;
    /// Metres across up to which a static solid is a prop, such as a packing case or a drum by the way: one within
    /// `propReach` of the camera, which beside a narrow lane it passes close by, fades to `fadedShare` rather than
    /// fill a third of the picture. 0 fades none.
    float propSize = 0;
    float propReach = 1.5f;

protected:
    void onEnable() override { followed = nullptr; }
    void onLateUpdate() override;
    void onDisable() override {
        unfade();
        unthin();
    }

private:
    Transform& movedTransform() const;
    float targetHeading() const;
    /// Where the moved camera looks now, on the ground; none while it looks straight up or down.
    std::optional<float> viewHeading() const;
    float freeDistance(Vec3 from, Vec3 offset) const;
    /// `climb` is degrees up over the vehicle beyond the resting slope.
    Vec3 offsetAt(float heading, float behind, float scale, float climb = 0) const;
    /// Degrees off straight behind the vehicle that the camera keeps, towards the side of a corner that has room.
    float findOpenSide(Vec3 focus, float behind, float scale);
    /// Degrees that the camera climbs over the vehicle at `towards` to find room that a wall behind takes away.
    float findRoomAbove(Vec3 focus, float towards, float behind, float scale) const;
    bool isPost(const Collider& collider) const;
    bool isProp(const Collider& collider) const;
    /// Half the breadth of the target's box, in metres.
    float halfBreadth() const;
    /// Fades the crowns that `eye` stands in, stands close by or looks through at `focus`, the posts that it
    /// stands by or that hide some of the vehicle, and the props that it stands by.
    void thinCrowns(Vec3 eye, Vec3 focus);
    void unthin();
    /// Fades the target's pictures by how close `eye` stands to it.
    void fadeTarget(Vec3 eye);
    void unfade();

    Ref<Transform> followed;
    List<Ref<Renderer>> faded;
    List<Ref<Renderer>> thinned;
    float heading = 0;
    float headingSpeed = 0;
    float focusHeight = 0;
    float reach = 0;
    float sideStep = 0;
    float rise = 0;  ///< Degrees that the camera has climbed over the vehicle.
    float riseSpeed = 0;
    /// In the first swing in behind a vehicle that one has got into.
    bool swingingIn = false;
};

}  // namespace engine
