#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "engine/Core/Error.h"
#include "engine/Core/Log.h"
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

/// A crowd of one size in a process of its own, since two games cannot run in one. It plays a round whenever it is told
/// to, so that two sizes can take turns round by round, as the battle takes turns with Bullet.
class CrowdProcess {
public:
    /// Made before the engine has started a thread, so that the copy of the process has all it needs. The crowd plays
    /// its rounds on `processor`.
    CrowdProcess(int size, int processor) : size(size), processor(processor) {
        int down[2], up[2];
        if (pipe(down) != 0 || pipe(up) != 0) throw Error("no pipe for a crowd's process can be made");
        std::fflush(nullptr);  // Or what waits to be printed is printed twice.
        child = fork();
        if (child < 0) throw Error("no process for a crowd can be made");
        if (child == 0) {
            close(down[1]);
            close(up[0]);
            _exit(serve(down[0], up[1]));
        }
        close(down[0]);
        close(up[1]);
        orders = down[1];
        replies = up[0];
    }
    CrowdProcess(const CrowdProcess&) = delete;

    ~CrowdProcess() {
        close(orders);  // The end of the orders ends the process.
        close(replies);
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Log::error("The process of the crowd of {} failed", size);
    }

    /// Waits until the crowd has had its warm-up.
    void awaitReady() const { awaitReply(); }

    void playRound() const {
        if (write(orders, "r", 1) != 1) throw Error(fmt::format("the crowd of {} is gone", size));
        awaitReply();
    }

private:
    int serve(int orderPipe, int replyPipe) const {
        bool failed = false;
        const Connection watch =
            Log::subscribe([&](LogLevel level, std::string_view) { failed |= level == LogLevel::Error; });
        try {
            const ScratchFolder folder;
            enterLocation("Town");
            Crowd crowd(size, crowdRadius * std::sqrt(static_cast<float>(size) / crowdSize));  // As dense at any size.
            fight(crowd, warmUpFrames);
            playOnOneProcessor();
            char order = 0;
            for (bool go = write(replyPipe, "w", 1) == 1; go && read(orderPipe, &order, 1) == 1;) {
                fight(crowd, framesInRound);
                go = write(replyPipe, "r", 1) == 1;
            }
            fmt::print("{} NPCs: {} died\n", size, crowd.deaths());
        } catch (const std::exception& failure) {
            Log::error("{}", failure.what());
        }
        std::fflush(nullptr);
        return failed ? 1 : 0;
    }

    /// Both sizes play on one processor, and so on the same caches beside the same neighbours; they never play at once.
    void playOnOneProcessor() const {
        cpu_set_t chosen;
        CPU_ZERO(&chosen);
        CPU_SET(processor, &chosen);
        if (sched_setaffinity(0, sizeof chosen, &chosen) != 0)
            Log::warning("The crowd of {} may play on other processors than the other crowd", size);
    }

    void awaitReply() const {
        char reply = 0;
        if (read(replies, &reply, 1) != 1) throw Error(fmt::format("the crowd of {} is gone", size));
    }

    int size;
    int processor;
    pid_t child = -1;
    int orders = -1;
    int replies = -1;
};

/// The sizes take turns by rounds, each in a process of its own, so that a change in the machine's speed falls on both.
double growth() {
    std::signal(SIGPIPE, SIG_IGN);  // A crowd that is gone is told by the failed write.
    const int processor = sched_getcpu();
    const CrowdProcess small(crowdSize, processor);
    const CrowdProcess large(2 * crowdSize, processor);
    small.awaitReady();
    large.awaitReady();
    return compare({fmt::format("25 frames with {} NPCs", 2 * crowdSize), [&] { large.playRound(); }},
                   {fmt::format("25 frames with {} NPCs", crowdSize), [&] { small.playRound(); }}, rounds);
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

const Benchmark battleBenchmark("battle", "A whole frame with 100 fighting NPCs, against Bullet stepping 100 ragdolls",
                                battle);
const Benchmark profileBenchmark("profile", "250 frames of the battle after its warm-up; answers milliseconds a frame",
                                 [] { return profile(crowdSize); });
const Benchmark largeProfileBenchmark("profile-large", "The same with 200 NPCs, as dense; answers milliseconds a frame",
                                      [] { return profile(2 * crowdSize); });
const Benchmark growthBenchmark("growth", "A whole frame with 200 fighting NPCs, against one with 100", growth);

}  // namespace
}  // namespace bench
