#pragma once

#include "engine/Navigation/NavigationLink.h"
#include "engine/Navigation/NavigationObstacle.h"
#include "engine/Navigation/Private/Crowd.h"
#include "engine/Navigation/Private/Pathfinder.h"
#include "engine/Navigation/Private/TiledMesh.h"

namespace engine {

/// The scene's mesh, with all that changes it and walks on it.
class NavigationWorld {
public:
    static NavigationWorld& get();

    Crowd crowd;

    void add(NavigationSurface& surface);
    void remove(NavigationSurface& surface);
    void add(NavigationObstacle& obstacle);
    void remove(NavigationObstacle& obstacle);
    void refit(NavigationObstacle& obstacle);
    void add(NavigationLink& link);
    void remove(NavigationLink& link);

    /// Bakes the mesh first when that is due. Null without a mesh.
    Pathfinder* pathfinder();
    /// Tells one whole bake from another.
    int meshSerial() const { return bakes; }
    int meshVersion() const { return mesh->version(); }

    void discardMesh();
    void rebake(const Bounds& region);
    bool isUpdating() const;
    void update();

private:
    struct Carver {
        Ref<NavigationObstacle> obstacle;
        std::vector<Hole> holes;
        Affine restingPose;
        float cutAt = 0;  ///< The game time from which it counts as resting.
        bool isCut = false;
    };
    struct Bridge {
        Ref<NavigationLink> link;
        std::optional<LinkEnds> ends;
    };

    void bake();
    void follow(Carver& carver);
    void follow(Bridge& bridge);
    void setHoles(Carver& carver, std::vector<Hole> holes);
    void setEnds(Bridge& bridge, std::optional<LinkEnds> ends);
    void applyEdits(int mostTiles);

    List<Ref<NavigationSurface>> surfaces;
    List<Carver> carvers;
    List<Bridge> bridges;
    std::unique_ptr<TiledMesh> mesh;
    std::unique_ptr<Pathfinder> finder;
    bool isBakeDue = false;
    int bakes = 0;
};

}  // namespace engine
