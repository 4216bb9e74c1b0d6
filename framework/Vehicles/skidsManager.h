#pragma once

#include "engine/Core/Geometry.h"
#include "framework/Framework.h"

namespace engine {
class Mesh;
}

namespace Velmora {

/// Draws the tyre marks of every wheeled vehicle that hands it points, as one mesh of quads. A wheel passes back the
/// number it got for its last point, so that its points join into a strip; the oldest marks are written over once
/// `maxMarks` are down. Place one in a scene and give it an object with a renderer whose material shows vertex alpha.
class skidsManager : public engine::Component {
public:
    /// One slot of the ring: a point of a strip and the two edges of the mark there.
    struct markSection {
        Vec3 position;
        Vec3 normal;
        engine::Vec4 tangent;
        Vec3 positionLeft;
        Vec3 positionRight;
        float intensity = 0;  ///< 0 to 1; the alpha of the mark.
        int lastIndex = -1;  ///< The number of the strip's previous point, -1 where a strip starts.
    };

    bool skidsEnabled = true;
    int maxMarks = 1000;
    float markWidth = 0.3f;  ///< Metres.
    float groundOffset = 0.02f;  ///< Metres above the ground, against flicker.
    float minDistance = 0.1f;  ///< Kept for authored scenes; no rule reads it.
    Ref<SceneObject> originalMesh;  ///< Shows the marks; placed at the world's origin, as marks are world points.

    /// The number of the new mark, or -1 when none was added (disabled, negative intensity, not started).
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);
    void setSkidsEnabledState(bool state) { skidsEnabled = state; }

    int marksAdded() const { return numMarks; }
    Shared<engine::Mesh> mesh() const { return currentMesh; }

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void rebuildMesh();
    markSection& sectionOf(int markNumber) { return skidmarks[markNumber % maxMarks]; }

    List<markSection> skidmarks;
    int numMarks = 0;  ///< Never reset.
    bool updated = false;
    Shared<engine::Mesh> currentMesh;
};

}  // namespace Velmora
