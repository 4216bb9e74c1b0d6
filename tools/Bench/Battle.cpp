#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Location.h"
#include "tools/Bench/Private/BareBullet.h"

namespace bench {
namespace {

using namespace engine;

constexpr int crowdSize = 100;
constexpr float crowdRadius = 30;
constexpr int warmUpFrames = 500;  ///< Until the first corpses go, and there are as many as there will be.
constexpr int framesInRound = 25;  ///< Enough for the costly frames, those with a death or a birth, to count.
constexpr int rounds = 40;

struct Limb {
    int parent;
    Vec3 joint;
    Vec3 center;
};

constexpr Limb skeleton[] = {
    {-1, {}, {0, 1.05f, 0}},
    {0, {0, 1.2f, 0}, {0, 1.4f, 0}},
    {1, {0, 1.6f, 0}, {0, 1.8f, 0}},
    {1, {-0.25f, 1.55f, 0}, {-0.3f, 1.35f, 0}},
    {3, {-0.3f, 1.15f, 0}, {-0.3f, 0.95f, 0}},
    {1, {0.25f, 1.55f, 0}, {0.3f, 1.35f, 0}},
    {5, {0.3f, 1.15f, 0}, {0.3f, 0.95f, 0}},
    {0, {-0.11f, 0.85f, 0}, {-0.11f, 0.65f, 0}},
    {7, {-0.11f, 0.45f, 0}, {-0.11f, 0.25f, 0}},
    {0, {0.11f, 0.85f, 0}, {0.11f, 0.65f, 0}},
    {9, {0.11f, 0.45f, 0}, {0.11f, 0.25f, 0}},
};

void addRagdoll(BareBullet& bullet, btCollisionShape& shape, Vec3 feet) {
    constexpr float limbMass = 6;
    std::vector<btRigidBody*> bodies;
    for (const Limb& limb : skeleton) {
        bodies.push_back(&bullet.add(shape, limbMass, feet + limb.center));
        if (limb.parent >= 0) bullet.join(*bodies[limb.parent], *bodies.back(), feet + limb.joint);
    }
    bodies[1]->setLinearVelocity({0, 0, 2});
}

/// Each frame is as long as a physics step, so that each has one.
void fight(Crowd& crowd, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        crowd.keepUp();
        Application::runFrame(BareBullet::stepTime);
    }
}

double battle() {
    btCapsuleShape limb(0.09f, 0.22f);
    BareBullet bullet;
    for (int index = 0; index < crowdSize; ++index) addRagdoll(bullet, limb, Vec3(index % 10, 0, index / 10) * 3);
    const auto step = [&](int count) {
        while (count-- > 0) bullet.step();
    };
    step(warmUpFrames);

    const ScratchFolder folder;
    enterLocation("Town");
    Crowd crowd(crowdSize, crowdRadius);
    fight(crowd, warmUpFrames);

    const double ratio = compare({"25 frames of battle", [&] { fight(crowd, framesInRound); }},
                                 {"25 bare Bullet steps", [&] { step(framesInRound); }}, rounds);
    fmt::print("{} NPCs died and were replaced\n", crowd.deaths());
    return ratio;
}

double secondsPerFrame(int size) {
    enterLocation("Town");
    Crowd crowd(size, crowdRadius * std::sqrt(static_cast<float>(size) / crowdSize));  // As dense at any size.
    fight(crowd, warmUpFrames);

    const double seconds = secondsOf([&] { fight(crowd, framesInRound * rounds); }) / (framesInRound * rounds);
    fmt::print("{} NPCs: {:.2f} ms a frame, {} died\n", size, seconds * 1000, crowd.deaths());
    return seconds;
}

constexpr int profiledFrames = 250;

/// A fixed stretch of battle after the warm-up, for a profiler: under callgrind, collect with
/// `--collect-atstart=no --toggle-collect='bench::*profiledBattle*'`, and give GLIBC_TUNABLES=glibc.malloc.hugetlb=0
/// so that the program does not start again outside the profiler.
[[gnu::noinline]] void profiledBattle(Crowd& crowd) {
    fight(crowd, profiledFrames);
}

double profile(int size) {
    const ScratchFolder folder;
    enterLocation("Town");
    Crowd crowd(size, crowdRadius * std::sqrt(static_cast<float>(size) / crowdSize));
    fight(crowd, warmUpFrames);
    const double seconds = secondsOf([&] { profiledBattle(crowd); });
    fmt::print("{} NPCs died and were replaced\n", crowd.deaths());
    return seconds * 1000 / profiledFrames;
}

/// Two games cannot run side by side, so the sizes take turns and the best time of each counts.
double growth() {
    const ScratchFolder folder;
    double small = infinity;
    double large = infinity;
    for (int turn = 0; turn < 2; ++turn) {
        small = std::min(small, secondsPerFrame(crowdSize));
        large = std::min(large, secondsPerFrame(2 * crowdSize));
    }
    return large / small;
}

const Benchmark battleBenchmark("battle", "A whole frame with 100 fighting NPCs, against Bullet stepping 100 ragdolls",
                                battle);
const Benchmark profileBenchmark("profile", "250 frames of the battle after its warm-up; answers milliseconds a frame",
                                 [] { return profile(crowdSize); });
const Benchmark largeProfileBenchmark("profile-large", "The same with 200 NPCs, as dense; answers milliseconds a frame",
                                      [] { return profile(2 * crowdSize); });
const Benchmark growthBenchmark("growth", "A whole frame with 200 fighting NPCs, against one with 100", growth);

}  // namespace
}  // namespace bench
