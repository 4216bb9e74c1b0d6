#include "engine/Navigation/Navigation.h"
#include "engine/Core/Random.h"
#include "engine/Navigation/NavigationLink.h"
#include "engine/Navigation/NavigationSurface.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "tools/Bench/Benchmark.h"

namespace bench {
namespace {

using namespace engine;

constexpr int requests = 100;
constexpr float yardHalf = 20;  ///< The yard is 40 m by 40 m.
constexpr float frameTime = 1.0f / 60;

void addBox(Vec3 center, Vec3 size, float turn = 0) {
    SceneObject& box = SceneObject::create("Box");
    box.transform().setPose(center, Quat::euler(0, turn, 0));
    box.addComponent<BoxCollider>().setSize(size);
}

/// A guarded yard as the AI walks it: a floor, a wall across with two doors, a shed, crates and a gap with a link
/// over it.
void buildYard() {
    addBox({0, -0.5f, 0}, {2 * yardHalf, 1, 2 * yardHalf});
    addBox({-12, 1.5f, 0}, {16, 3, 0.3f});
    addBox({4, 1.5f, 0}, {12, 3, 0.3f});
    addBox({16.5f, 1.5f, 0}, {7, 3, 0.3f});
    addBox({-10, 1.5f, 12}, {6, 3, 5});
    for (int index = 0; index < 12; ++index)
        addBox({Random::range(-18.0f, 18.0f), 0.5f, Random::range(-18.0f, -3.0f)}, Vec3::one, index * 15.0f);
    addBox({12, 0.75f, 12}, {8, 1.5f, 3});
    addBox({12, 0.75f, 17}, {8, 1.5f, 3});
    SceneObject& gap = SceneObject::create("Gap");
    gap.transform().setPosition({12, 1.5f, 14.5f});
    NavigationLink& link = gap.addComponent<NavigationLink>();
    link.from = {0, 0, -1.2f};
    link.to = {0, 0, 1.2f};
    SceneObject::create("Surface").addComponent<NavigationSurface>();
    Application::runFrame(frameTime);
    while (Navigation::isUpdating()) Application::runFrame(frameTime);
}

double run() {
    buildYard();
    std::vector<std::pair<Vec3, Vec3>> ends;
    for (int index = 0; index < requests; ++index) {
        const auto anywhere = [] {
            return Vec3{Random::range(-yardHalf + 1, yardHalf - 1), 0, Random::range(-yardHalf + 1, yardHalf - 1)};
        };
        ends.emplace_back(anywhere(), anywhere());
    }

    int complete = 0, partial = 0, corners = 0;
    const auto paths = [&] {
        complete = partial = corners = 0;
        for (const auto& [from, to] : ends) {
            const NavigationPath path = Navigation::findPath(from, to);
            complete += path.status == PathStatus::Complete ? 1 : 0;
            partial += path.status == PathStatus::Partial ? 1 : 0;
            corners += path.corners.count();
            keep(path);
        }
    };
    const auto nearest = [&] {
        for (const auto& [from, to] : ends) {
            keep(Navigation::nearestPoint(from, 4));
            keep(Navigation::nearestPoint(to, 4));
        }
    };
    const double ratio = compare({"100 paths", paths}, {"200 nearest points", nearest});
    fmt::print("paths: {} complete, {} partial, {} corners in all\n", complete, partial, corners);
    return ratio;
}

const Benchmark navigation("navigation",
                           "100 paths across a 40 m yard of walls, crates and a jump, against finding their 200 ends",
                           run);

}  // namespace
}  // namespace bench
