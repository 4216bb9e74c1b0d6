#pragma once

#include "framework/Framework.h"

namespace Velmora {

class headTrack;

/// Offers something for characters to look at while they are inside this object's trigger. Place it on an object
/// with a trigger collider; characters whose tag is listed and that track their head turn to it when they see it.
class headTrackTarget : public engine::Component {
public:
    enum class targetVisibilityTypes {
        None = 0,  ///< Near enough is enough.
        Raycast = 1,  ///< Near enough, and nothing in the way.
    };

    bool targetEnabled = true;
    Vec3 positionOffset;  ///< From `targetToLook`, or in this object's own space without one.
    float minDistanceToLook = 4;  ///< The farthest a head may be to look at it, metres.
    targetVisibilityTypes visibilityTypes = targetVisibilityTypes::None;
    List<std::string> tagsToLocate;
    bool useCustomLayer = false;
    LayerMask customLayer;  ///< What blocks the view, instead of the character's own obstacles.
    bool storeHeadTrackFound = false;  ///< Remembers who looks, so that they can be told to stop.
    List<Ref<headTrack>> headTrackFoundList;
    bool showGizmo = false;
    Color gizmoColor{1, 0.92156863f, 0.015686275f, 1};
    Ref<Transform> targetToLook;  ///< May be empty.
    Ref<engine::Collider> mainCollider;  ///< This object's own trigger when left empty.

    void setEnableState(bool state) { targetEnabled = state; }
    void disableState() { targetEnabled = false; }
    /// Adds the tag once and lets the characters already inside be found again.
    void addTagToLocate(const std::string& tagToAdd);
    void removeTagToLocate(const std::string& tagToRemove);
    void removeAllHeadTracksFoundAndDisableHeadTrack();
    void enableHeadTrack();
    /// Whether a head there can look at it now.
    bool lookTargetVisible(Vec3 headPosition, LayerMask layer);
    Vec3 getLookPositon();
    void checkTriggerInfo(Ref<SceneObject> objectToCheck, bool isEnter);

protected:
    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    Vec3 positionToLook;
    bool targetToLookLocated = false;
    bool targetLoLookChecked = false;
};

}  // namespace Velmora
