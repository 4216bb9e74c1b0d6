/*
 * Owns the scene's mesh and brings it up to date in each navigation frame before the crowd walks
 * on it. Surfaces only mark a bake as due; the first call of `pathfinder` carries it out.
 * Obstacles and links are polled for changes, which mark tiles stale, and a few of those are baked
 * in each frame. While a mesh exists its surface is the first in `surfaces`, since removing that
 * one discards the mesh.
 */
#include "engine/Navigation/Private/NavigationWorld.h"

#include "engine/Core/Guard.h"
#include "engine/Navigation/Private/SceneGeometry.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr int tilesInFrame = 2;
constexpr float verticalMargin = 50;  ///< Metres above and below the scene in which later rebakes find ground.
constexpr float widestMesh = 800;  ///< Metres. Beyond lies backdrop.
constexpr float smallestCell = 0.02f;

std::unique_ptr<NavigationWorld> world;

const StateReset reset([] { world.reset(); });
const FrameStage stage(FramePhase::Navigation, [] {
    if (world) world->update();
});

// A given size is centred on the surface. Otherwise the box fits the ground found, and x and z are
// each cut to the widest mesh: ground 2000 m long in x becomes 800 m round the surface, while a
// narrower z keeps its own centre. No ground gives no bounds.
std::optional<Bounds> bakedBounds(const NavigationSurface& surface) {
    const Vec3 center = surface.transform().position();
    if (surface.size != Vec3::zero) return Bounds{center, absPerAxis(surface.size) / 2};

    std::optional<Bounds> ground = boundsOfGround(surface);
    if (!ground) return {};

    for (const int axis : {0, 2}) {
        if (ground->size()[axis] <= widestMesh) continue;
        ground->center[axis] = center[axis];
        ground->extents[axis] = widestMesh / 2;
    }
    ground->extents.y += verticalMargin;
    return ground;
}

/// How far the points round an object have moved, in metres.
float shiftBetween(const Affine& before, const Affine& after) {
    // The change of the axes brings in turning and scaling. A quarter turn on the spot shifts two
    // unit axes by about 1.41, so it counts as movement although the origin stays.
    return distance(before.origin, after.origin) +
           std::max({distance(before.x, after.x), distance(before.y, after.y), distance(before.z, after.z)});
}

}  // namespace

NavigationWorld& NavigationWorld::get() {
    if (!world) world = std::make_unique<NavigationWorld>();
    return *world;
}

void NavigationWorld::add(NavigationSurface& surface) {
    surfaces.add(surface);
    if (surfaces.count() == 1) discardMesh();
}

void NavigationWorld::remove(NavigationSurface& surface) {
    // Asked before the removal, which moves the next surface up to the front.
    const bool decided = surfaces.indexOf(surface) == 0;
    surfaces.remove(surface);
    if (decided) discardMesh();
}

void NavigationWorld::add(NavigationObstacle& obstacle) {
    carvers.add({.obstacle = obstacle, .restingPose = obstacle.transform().localToWorld()});
}

void NavigationWorld::remove(NavigationObstacle& obstacle) {
    // Clears the holes first, so that their tiles are marked stale and close again once the carver
    // is forgotten.
    refit(obstacle);
    carvers.removeWhere([&](const Carver& carver) { return carver.obstacle == obstacle; });
}

void NavigationWorld::refit(NavigationObstacle& obstacle) {
    Carver* carver = carvers.find([&](const Carver& candidate) { return candidate.obstacle == obstacle; });
    if (!carver) return;

    setHoles(*carver, {});
    // `cutAt` stays as it is: an obstacle already at rest is cut again at the next `follow`, one
    // still waiting serves out its time.
    carver->isCut = false;
}

void NavigationWorld::add(NavigationLink& link) {
    bridges.add({link});
}

void NavigationWorld::remove(NavigationLink& link) {
    const int index = bridges.indexWhere([&](const Bridge& bridge) { return bridge.link == link; });
    if (index < 0) return;

    // Marks the tiles at both ends for baking while the ends are still known.
    setEnds(bridges[index], {});
    bridges.removeAt(index);
}

Pathfinder* NavigationWorld::pathfinder() {
    // The flag is cleared before the bake, so one that fails or finds no ground is not repeated at
    // every call, but waits for the next `discardMesh`. It is set only while there are surfaces,
    // which makes `front` valid.
    if (std::exchange(isBakeDue, false)) guarded(surfaces.front().get(), "bake", [&] { bake(); });
    return finder.get();
}

void NavigationWorld::discardMesh() {
    // The path finder is built on the mesh's polygons, so it goes before the mesh.
    finder.reset();
    mesh.reset();
    isBakeDue = !surfaces.empty();
}

void NavigationWorld::bake() {
    const NavigationSurface& surface = *surfaces.front();
    // Written as a negation so that a NaN cell size is refused too.
    if (!(surface.settings.cellSize >= smallestCell)) throw Error("the cell size is too small");

    const std::optional<Bounds> bounds = bakedBounds(surface);
    if (!bounds) return;

    mesh = std::make_unique<TiledMesh>(surface.settings, *bounds);
    mesh->setGeometry(*bounds, gatherGround(surface, *bounds));
    // No limit on tiles here: the whole mesh, with its holes and links, is baked before a path
    // finder exists to be asked.
    applyEdits(std::numeric_limits<int>::max());
    finder = std::make_unique<Pathfinder>(mesh->polygons());
    ++bakes;
}

void NavigationWorld::rebake(const Bounds& region) {
    if (mesh) mesh->setGeometry(region, gatherGround(*surfaces.front(), mesh->reachOf(region)));
}

bool NavigationWorld::isUpdating() const {
    // Holds as well while an obstacle moves or waits out its rest, since it is not cut then.
    return mesh && (mesh->hasStaleTiles() || carvers.find([](const Carver& carver) { return !carver.isCut; }) ||
                    bridges.find([](const Bridge& bridge) { return !bridge.ends; }));
}

void NavigationWorld::update() {
    if (!pathfinder()) return;

    applyEdits(tilesInFrame);
    finder->renewRation();
    if (Time::delta() > 0) crowd.update(Time::delta());
}

void NavigationWorld::applyEdits(int mostTiles) {
    // Following comes before the stale check, so that a change is baked in the same call if the
    // limit allows. It also gives every bridge its ends, which the dereference below needs.
    for (Carver& carver : carvers) follow(carver);
    for (Bridge& bridge : bridges) follow(bridge);
    if (!mesh->hasStaleTiles()) return;

    // All holes and links are handed over, not just the changed ones, because a tile baked anew
    // needs those that stayed the same too.
    MeshEdits edits;
    for (const Carver& carver : carvers)
        edits.holes.insert(edits.holes.end(), carver.holes.begin(), carver.holes.end());
    for (const Bridge& bridge : bridges) edits.links.push_back(*bridge.ends);
    mesh->bakeStaleTiles(edits, mostTiles);
}

void NavigationWorld::follow(Carver& carver) {
    const NavigationObstacle& obstacle = *carver.obstacle;
    const Affine& pose = obstacle.transform().localToWorld();
    // Measured from the pose last noted, so slow drift adds up until it passes the threshold. With
    // a rest time of 0.5, a shift noticed at second 10 closes the hole and puts the cut at 10.5;
    // another such shift before then puts it off again.
    if (shiftBetween(carver.restingPose, pose) > obstacle.moveThreshold) {
        setHoles(carver, {});
        carver.isCut = false;
        carver.restingPose = pose;
        carver.cutAt = Time::now() + obstacle.restTime;
    }
    if (carver.isCut || Time::now() < carver.cutAt) return;

    // A hole takes the cells whose centres it covers, so a thinner one would leak.
    setHoles(carver, holesOf(obstacle, 1.5f * mesh->bakeSettings().cellSize));
    carver.isCut = true;
}

void NavigationWorld::follow(Bridge& bridge) {
    const NavigationLink& link = *bridge.link;
    const Transform& transform = link.transform();
    const LinkEnds ends{transform.pointToWorld(link.from), transform.pointToWorld(link.to), link.bothWays, link.area};
    // A new bridge has no ends yet, so it differs and is set at the first call.
    if (bridge.ends != ends) setEnds(bridge, ends);
}

void NavigationWorld::setHoles(Carver& carver, std::vector<Hole> holes) {
    // After the swap `holes` has the old ones. Old and new are both marked, so that the ground
    // left behind opens again and the new place is cut. Without a mesh they are only stored, for
    // the next bake to read.
    std::swap(carver.holes, holes);
    if (!mesh) return;

    for (const Hole& hole : holes) mesh->markStale(hole.bounds);
    for (const Hole& hole : carver.holes) mesh->markStale(hole.bounds);
}

void NavigationWorld::setEnds(Bridge& bridge, std::optional<LinkEnds> ends) {
    // Covers the ends before and after the change, each as a box of no size, since the two ends of
    // a link may lie in different tiles.
    for (const std::optional<LinkEnds>& changed : {bridge.ends, ends}) {
        if (!mesh || !changed) continue;
        mesh->markStale({changed->from, {}});
        mesh->markStale({changed->to, {}});
    }
    bridge.ends = ends;
}

}  // namespace engine
