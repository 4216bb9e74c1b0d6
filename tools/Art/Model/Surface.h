#pragma once

#include "tools/Art/Model/Model.h"

namespace art {

/// Polygons that share their corners: a shape before it is shaded and cut into triangles.
class Surface {
public:
    struct Point {
        vec3 position;
        Influences influences;
    };
    struct Face {
        std::vector<int> points;
        Color color;
    };
    /// A cross-section. Its colour is that of the band which leads on to the next one.
    struct Ring {
        std::vector<vec3> positions;
        Color color;
        Influences influences;
    };

    std::vector<Point> points;
    std::vector<Face> faces;

    /// The hull over rings of equal size, facing outwards whichever way they run.
    static Surface overRings(const std::vector<Ring>& rings, bool capped);

    /// Points at the same place are merged, and a face without area is dropped.
    void addFace(const std::vector<vec3>& positions, Color color, const Influences& influences);
    vec3 normalOf(const Face& face) const;
    /// Cuts every face into triangles.
    void triangulate();
    /// Edges that bend by less than `smoothAngle` degrees are shaded round.
    Mesh toMesh(float smoothAngle, Material material) const;

private:
    int addPoint(vec3 position, const Influences& influences);
    void addFace(std::vector<int> corners, Color color);
    vec3 areaOf(const Face& face) const;
    void faceOutwards();
    std::vector<std::array<int, 3>> trianglesOf(const Face& face) const;
};

}  // namespace art
