#include "engine/Navigation/Navigation.h"
#include "engine/Content/Content.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scenes.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Location.h"

namespace bench {
namespace {

using namespace engine;

constexpr int requests = 100;
constexpr float yardHalf = 30;  ///< The guarded yard is 64 m by 64 m inside its fences.
constexpr float frameTime = 1.0f / 60;

/// The framework's guarded yard as its AI walks it: two floors either side of a ditch, joined by a bridge and by a
/// jump, walls, a locker, posts and the guards themselves.
void loadYard() {
    loadProject();
    Scenes::load("FrameworkAI");
    Application::runFrame(frameTime);
    while (Navigation::isUpdating()) Application::runFrame(frameTime);
}

double run() {
    const ScratchFolder folder;
    loadYard();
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
                           "100 paths across the guarded yard of the framework's AI, against finding their 200 ends",
                           run);

}  // namespace
}  // namespace bench
