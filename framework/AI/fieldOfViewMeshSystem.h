#pragma once

#include <optional>
#include <vector>

#include "framework/Framework.h"

namespace engine {
class Mesh;
class MeshRenderer;
class MeshSource;
}  // namespace engine

namespace Velmora {

/// Draws an AI's view cone as a flat fan that stops at obstacles, in a regular or an alert colour. Place it on the
/// cone's object, with a `MeshSource` and a `MeshRenderer`, at the height of the eyes and facing where the AI looks;
/// bind `setAlertColor` and `setRegularColor` to the decision loop's spotted and no-enemies lists. Without
/// `fieldOfViewActive` the object is switched off when it starts.
class fieldOfViewMeshSystem : public engine::Component {
public:
    /// One ray of the fan.
    struct viewCastInfo {
        bool hit = false;
        Vec3 point;  ///< In the world.
        float dst = 0;
        float angle = 0;  ///< Degrees of heading.
    };

    /// Where the fan's outline jumps, between two rays.
    struct edgeInfo {
        Vec3 pointA;  ///< In the world.
        Vec3 pointB;
    };

    bool fieldOfViewActive = false;
    Color originalColor = Color::white;
    Color alertColor = Color::red;
    float viewRadius = 0;  ///< Metres.
    float viewAngle = 0;  ///< Degrees, the whole opening.
    float meshResolution = 0;  ///< Rays per degree.
    int edgeResolveIterations = 0;  ///< Rays spent finding each edge.
    float edgeDstThreshold = 0;  ///< Metres between two hits that make an edge.
    float maskCutawayDst = 0.1f;  ///< Metres that each point is pushed forward.
    LayerMask obstacleMask;
    bool useObstacleRaycast = false;  ///< Without it the fan is whole.
    float groundStep =
        0.5f;  ///< Metres between the looks down for the ground near a drop, with obstacle rays; 0 follows no ground.
    float groundProbeHeight =
        0.5f;  ///< Metres above and below the ground under the last look within which ground carries the fan on.
    int groundStrideSteps =
        4;  ///< Ground steps taken at a stride where the ground goes on, walked one by one at a drop.
    float groundRefresh = 0.25f;  ///< Seconds for which a ray's ground edge is reused while the guard stays put.
    float groundRefreshDistance = 0.5f;  ///< Metres the guard moves before the ground edges are looked for afresh.
    Ref<engine::MeshSource> viewMeshFilter;
    Ref<engine::MeshRenderer> mainMeshRenderer;

    // Built afresh in every frame.
    Shared<engine::Mesh> viewMesh;
    int stepCount = 0;
    float stepAngleSize = 0;
    List<Vec3> viewPoints;
    viewCastInfo oldViewCast;
    viewCastInfo newViewCast1;
    viewCastInfo newViewCast2;
    edgeInfo edge;
    Vec3 minPoint;
    Vec3 maxPoint;
    Vec3 viewCastDirection;
    int vertexCount = 0;
    List<Vec3> vertices;
    List<int> triangles;

    void setMaterialColor(Color color);
    void setRegularColor();
    void setAlertColor();
    /// Only with `fieldOfViewActive`: switches the cone's object on or off.
    void setActiveState(bool state);

    viewCastInfo ViewCast(float globalAngle);
    edgeInfo FindEdge(viewCastInfo minViewCast, viewCastInfo maxViewCast);
    /// The height of the ground within `groundProbeHeight` above or below `point`, if there is any.
    std::optional<float> groundBelow(Vec3 point) const;
    /// How far along the current view direction the ground under the fan runs, when it ends before reach.
    std::optional<float> groundRim(Vec3 origin, float reach, float globalAngle);
    /// How far along `direction`, up to `viewRadius`, the ground under the fan runs from `ground` under `origin`.
    float groundRun(Vec3 origin, Vec3 direction, float ground) const;

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    std::optional<float> fanGround;  ///< The ground under the fan's origin, looked for once a frame.
    /// Where the ground's edge lies along one of the rays fixed in the world, a step of the fan's opening apart.
    struct groundEdge {
        float run = -1;  ///< Metres that the ground ran from `from`; below zero where not looked for since the refresh.
        Vec3 from;  ///< The fan's origin when it was looked for.
    };
    std::vector<groundEdge> groundEdges;
    Vec3 groundSamplesFrom;
    float groundSamplesAt = 0;
    float groundSamplesSpacing = 0;
    bool groundSamplesValid = false;

    void drawFieldOfView();
    void addEdgePoints(const viewCastInfo& from, const viewCastInfo& to);
    void fillMesh();
};

}  // namespace Velmora
