#include "game/shooter/AI/Movers/SidewalkData.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void SidewalkData::SortingDistantion() {
    // An exchange sort, since its order among equally distant points decides which way the walker turns.
    List<Vec3>& points = sidewalkPositions;
    for (int first = 0; first < points.count(); ++first)
        for (int later = first + 1; later < points.count(); ++later)
            if (distance(points[first], myPos) > distance(points[later], myPos))
                std::swap(points[first], points[later]);
}

Vec3 SidewalkData::SidewalkPosition() {
    if (sidewalkPositions.empty()) return {0, myPos.y, 0};

    Vec3 next = sidewalkPositions[0];
    if (sidewalkPositions.count() > 1) {
        next = sidewalkPositions[1];
        oldDir = (next - minPosSidewalk).normalized();
    }
    minPosSidewalk = sidewalkPositions[0];
    return {next.x, myPos.y, next.z};
}

}  // namespace Brackwater
