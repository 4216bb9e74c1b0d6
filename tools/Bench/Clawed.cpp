#include "engine/Core/Options.h"
#include "engine/Input/InputFeed.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/MeleeTurns.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Defender.h"
#include "tools/Bench/Location.h"

namespace bench {
namespace {

using namespace engine;
using Brackwater::MeleeTurns;
using Brackwater::PlayerBehaviour;
using Brackwater::ZombieBehaviour;

/// Four zombies and a mutant close round a player who stands still. Each time a blow lands he turns the view with the
/// mouse towards the one that struck, as a person does from the hit marker or from where it shows, by 110 to 300
/// pixels in a few steps, and holds a burst of the rifle. Prints, for every blow, where the picture showed the one
/// that struck and by which leave it struck, and for every turn, whether that one stood on the crosshair after it and
/// how far it went round him meanwhile; answers the share of blows that came from where he could not shoot back.
/// In the environment, CROWD sets how many come at once, AIMS has him aim at the nearest and fire between blows,
/// LOOKS has him look round now and then, WALKS=N has him step about for N times as long, VERBOSE prints where
/// each that asks for its turn stands every second, and HARBOUR has them fight on Rusty Harbour's start plaza alone.
/// A blow whose striker the move stick covers, low at the left of the picture, is one he could not shoot back at.
/// Prints too the longest that one at close quarters stood where he could not shoot it without a turn.
constexpr float secondsOfFight = 40;
constexpr float reactionTime = 0.3f;  ///< Seconds from a blow to the start of his turn.
constexpr int turnFrames = 4;  ///< Frames over which he moves the mouse.
constexpr float settleTime = 0.2f;  ///< Seconds after the turn at which he looks whether it is on the crosshair.
constexpr float burstTime = 0.5f;
constexpr float leastPixels = 110, mostPixels = 300;
/// Degrees across the picture off the crosshair within which a burst meets a body at arm's length.
constexpr float onCrosshair = 6;
/// Degrees left of the crosshair within which a blow counts as one that he can answer without a turn.
constexpr float answerableLeft = 6;
/// Share of the picture's width and height, from its lower left corner, that the move stick's ring covers.
constexpr float stickWidth = 0.2f, stickHeight = 0.33f;

struct Totals {
    int blows = 0;
    int answerable = 0;  ///< On the crosshair or right of it, in the picture, clear of his figure.
    int leftOf = 0, inFigure = 0, atHisBack = 0, outOfPicture = 0, underStick = 0;
    int turns = 0, onAfterTurn = 0, onAfterTwo = 0;
    List<float> turnNeeded;  ///< Degrees round him that each blow would have taken him to turn onto the one.
    float walked = 0;  ///< Degrees round him, summed over the turns.
    std::map<std::string, int> byLeave;
    /// Seconds, the longest that one at close quarters stood at his left, behind his figure or under the stick.
    float longestAside = 0;
};

/// Degrees across the picture of a point off the crosshair, right of it above 0.
float offCrosshair(Vec3 point) {
    const Transform& camera = Camera::main()->transform();
    const Vec3 look = Vec3(camera.forward().x, 0, camera.forward().z).normalized();
    const Vec3 to = Vec3(point.x - camera.position().x, 0, point.z - camera.position().z).normalized();
    return angle(look, to) * (dot(to, cross(Vec3::up, look)) < 0 ? -1.f : 1.f);
}

/// Degrees round the player from `from` to `to`, seen from above.
float roundHim(Vec3 centre, Vec3 from, Vec3 to) {
    const Vec3 a = Vec3(from.x - centre.x, 0, from.z - centre.z).normalized();
    const Vec3 b = Vec3(to.x - centre.x, 0, to.z - centre.z).normalized();
    return angle(a, b);
}

/// Degrees that the view has to turn, right above 0, to put the crosshair on a body standing at `feet`: round the
/// player, from where the crosshair's line crosses the ring through it, since the camera turns about him.
float turnNeeded(Vec3 centre, Vec3 feet) {
    const Transform& camera = Camera::main()->transform();
    const Vec3 look = Vec3(camera.forward().x, 0, camera.forward().z).normalized();
    Vec3 from = camera.position() - centre;
    from.y = 0;
    Vec3 to = feet - centre;
    to.y = 0;
    const float radius = to.length();
    const float along = dot(from, look);
    const float beyond = along * along - (dot(from, from) - radius * radius);
    const Vec3 crosshair = (from + look * (std::sqrt(std::max(beyond, 0.f)) - along)).normalized();
    to = to.normalized();
    return angle(crosshair, to) * (dot(to, cross(Vec3::up, crosshair)) < 0 ? -1.f : 1.f);
}

float yaw() {
    return Camera::main()->transform().eulerAngles().y;
}

/// Pixels of the mouse for each degree that the view turns, measured.
float pixelsPerDegree() {
    const float before = yaw();
    InputFeed::moveMouseBy({100, 0});
    runFor(0.5f);
    const float turned = std::abs(deltaAngle(before, yaw()));
    InputFeed::moveMouseBy({-100, 0});
    runFor(0.5f);
    return turned > 0.01f ? 100 / turned : 1;
}

void fightAt(const std::string& location, std::optional<Vec3> at, std::optional<Vec3> facing, Totals& totals) {
    enterLocation(location);
    closeTheGreeting();
    PlayerBehaviour& player = *PlayerBehaviour::instance;
    if (at) {
        player.transform().setPosition(*at);
        runFor(0.1f);
    }
    Defender defender;
    if (facing)
        for (int frame = 0; frame < 40; ++frame) {
            defender.look(*facing + Vec3{0, chestHeight, 0});
            runFrame();
        }
    const float perDegree = pixelsPerDegree();
    const Vec3 start = player.transform().position();
    fmt::print("{} at ({:.1f}, {:.1f}): {:.2f} pixels of the mouse a degree\n", location, start.x, start.z, perDegree);
    const Ref<MeleeTurns> turns = player.getComponent<MeleeTurns>();
    const Vec3 here = player.transform().position();
    const char* size = std::getenv("CROWD");
    Crowd crowd({"hordeZombie", "hordeZombie", "hordeZombie", "hordeZombie", "mutant"},
                size ? parseInt(size).value_or(5) : 5, 8, here);

    int blowsSeen = turns->seenBlows + turns->unseenBlows;
    turns->longestAside = 0;
    const float end = Time::now() + secondsOfFight;
    fmt::print("{:>6} {:>7} {:>7} {:>6} {:>6} {:>5} {:>7} {:>5} | {:>7} {:>7} {:>6} {:>7} {:>6}\n", "time", "leave",
               "off", "turn", "figure", "back", "picture", "stick", "pixels", "after", "walked", "pixels", "after");
    // Between blows he aims at the nearest and fires while it is on the crosshair, as a newcomer does, or only stands.
    const bool aimsBetween = std::getenv("AIMS") != nullptr;
    // Or he steps about now and then, a key of the four at a time.
    const bool walks = std::getenv("WALKS") != nullptr;
    constexpr Key steps[] = {Key::W, Key::A, Key::S, Key::D};
    float nextStep = Time::now() + 2;
    std::optional<Key> stepping;
    // Or he looks round now and then, as one does for those not yet in sight.
    const bool looksRound = std::getenv("LOOKS") != nullptr;
    float nextLook = Time::now() + 3;
    while (Time::now() < end) {
        crowd.keepUp();
        if (aimsBetween) defender.act();
        if (looksRound && Time::now() >= nextLook) {
            const float pixels = Random::range(leastPixels, mostPixels) * (Random::range(0, 2) == 0 ? -1.f : 1.f);
            for (int frame = 0; frame < turnFrames; ++frame) {
                InputFeed::moveMouseBy({pixels / turnFrames, 0});
                crowd.keepUp();
                runFrame();
            }
            nextLook = Time::now() + Random::range(2.f, 4.f);
        }
        if (walks && Time::now() >= nextStep) {
            if (stepping) {
                InputFeed::release(*stepping);
                stepping.reset();
                nextStep = Time::now() + Random::range(1.5f, 3.f);
            } else {
                stepping = steps[Random::range(0, 4)];
                InputFeed::press(*stepping);
                const char* longer = std::getenv("WALKS");
                nextStep = Time::now() + Random::range(0.4f, 1.f) * (parseInt(longer).value_or(1));
            }
        }
        runFrame();
        if (std::getenv("VERBOSE") && Time::frame() % 60 == 0) {
            fmt::print("  {:.1f}: {} asking, {} striking:", Time::now(), turns->Asking(), turns->Striking());
            for (const Ref<ZombieBehaviour> foe : findComponents<ZombieBehaviour>()) {
                if (!turns->IsAsking(*foe, true)) continue;
                const Vec3 at = foe->transform().position();
                const Vec3 shown = Camera::main()->worldToViewport(at + Vec3::up * chestHeight);
                const bool underStick =
                    shown.z > 0 && shown.x >= 0 && shown.x < stickWidth && shown.y >= 0 && shown.y < stickHeight;
                fmt::print(" [{:.0f} {:.1f}m ({:.1f},{:.1f}) at ({:.2f},{:.2f}){}{}{}{}]",
                           turnNeeded(player.transform().position(), at), distance(at, player.transform().position()),
                           at.x, at.z, shown.x, shown.y, turns->IsSeen(*foe) ? " seen" : "",
                           turns->HoldsTurn(*foe) ? " turn" : "", turns->IsInFigure(*foe) ? " figure" : "",
                           underStick ? " stick" : "");
            }
            fmt::print("\n");
        }
        const int blows = turns->seenBlows + turns->unseenBlows;
        if (blows == blowsSeen || !turns->lastStriker) continue;
        blowsSeen = blows;
        if (aimsBetween) InputFeed::release(Key::MouseLeft);
        if (stepping) {
            InputFeed::release(*stepping);
            stepping.reset();
            nextStep = Time::now() + 2;
        }
        const Ref<ZombieBehaviour> striker = turns->lastStriker;
        const Camera& camera = *Camera::main();
        const Vec3 feet = striker->transform().position();
        const Vec3 chest = feet + Vec3::up * chestHeight;
        const Vec3 seen = camera.worldToViewport(chest);
        const bool inPicture = seen.z > camera.nearClip && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
        const bool inFigure = turns->IsInFigure(*striker);
        const float playerDepth = camera.worldToViewport(player.transform().position() + Vec3::up * chestHeight).z;
        const bool atHisBack = seen.z < playerDepth;
        const float off = offCrosshair(chest);
        ++totals.blows;
        ++totals.byLeave[turns->lastLeave];
        const bool stickCovers = inPicture && seen.x < stickWidth && seen.y < stickHeight;
        const bool answerable = inPicture && !inFigure && !atHisBack && !stickCovers && off >= -answerableLeft;
        if (stickCovers) ++totals.underStick;
        if (answerable) ++totals.answerable;
        if (off < -answerableLeft) ++totals.leftOf;
        if (inFigure) ++totals.inFigure;
        if (atHisBack) ++totals.atHisBack;
        if (!inPicture) ++totals.outOfPicture;
        const float turn = turnNeeded(player.transform().position(), feet);
        fmt::print("{:6.1f} {:>7} {:7.1f} {:6.0f} {:>6} {:>5} {:>7} {:>5} |", Time::now(), turns->lastLeave.c_str(),
                   off, turn, inFigure ? "yes" : "", atHisBack ? "yes" : "", inPicture ? "yes" : "",
                   stickCovers ? "yes" : "");
        totals.turnNeeded.add(std::abs(turn));
        if (std::abs(off) <= onCrosshair) {
            // On the crosshair already: he only fires.
            fmt::print("\n");
        } else {
            // He turns towards where it struck from, by where the picture shows it or the hit marker points, as far
            // as a person would at once; where that leaves it off the crosshair, once more, within as much again.
            runFor(reactionTime);
            float spent = 0;
            for (int attempt = 0; attempt < 2 && striker; ++attempt) {
                const Vec3 before = striker->transform().position();
                const float wanted = offCrosshair(before + Vec3::up * chestHeight) * perDegree;
                const float pixels = std::copysign(std::clamp(std::abs(wanted), leastPixels, mostPixels), wanted);
                for (int frame = 0; frame < turnFrames; ++frame) {
                    InputFeed::moveMouseBy({pixels / turnFrames, 0});
                    crowd.keepUp();
                    runFrame();
                }
                runFor(settleTime);
                if (!striker) break;
                spent += std::abs(pixels);
                const Vec3 after = striker->transform().position();
                const float offAfter = offCrosshair(after + Vec3::up * chestHeight);
                const float walked = roundHim(player.transform().position(), before, after);
                const bool isOn = std::abs(offAfter) <= onCrosshair && !turns->IsInFigure(*striker);
                if (attempt == 0) {
                    ++totals.turns;
                    if (isOn) ++totals.onAfterTurn;
                    totals.walked += walked;
                } else if (isOn) {
                    ++totals.onAfterTwo;
                }
                fmt::print(" {:7.0f} {:7.1f} {:6.1f}", pixels, offAfter, walked);
                if (isOn) break;
            }
            fmt::print("\n");
        }
        InputFeed::press(Key::MouseLeft);
        for (float until = Time::now() + burstTime; Time::now() < until;) {
            crowd.keepUp();
            runFrame();
        }
        InputFeed::release(Key::MouseLeft);
    }
    fmt::print("The longest that one stood at his left, behind his figure or under the stick: {:.1f} s\n",
               turns->longestAside);
    totals.longestAside = std::max(totals.longestAside, turns->longestAside);
}

double clawed() {
    const ScratchFolder folder;
    options().width = 1280;
    options().height = 720;
    Totals totals;
    if (std::getenv("HARBOUR")) {
        fightAt("Harbour", std::nullopt, std::nullopt, totals);
    } else {
        // Beside the fountain in Old Town's square, and on the open ground where the desert begins.
        fightAt("Town", Vec3{5.5f, 0.1f, 18}, Vec3{5.5f, 0, 35}, totals);
        fightAt("Desert", std::nullopt, std::nullopt, totals);
        // Beside the bench at the east side of the square, by the signpost, looking along the street to the toy shop.
        fightAt("Town", Vec3{15.6f, 0.1f, 5}, Vec3{40, 0, 4.2f}, totals);
    }
    fmt::print(
        "{} blows: {} where he could shoot back without a turn; {} left of the crosshair, {} behind his figure, "
        "{} at his back, {} out of the picture, {} under the move stick\n",
        totals.blows, totals.answerable, totals.leftOf, totals.inFigure, totals.atHisBack, totals.outOfPicture,
        totals.underStick);
    fmt::print(
        "The longest that one at close quarters stood at his left, behind his figure or under the stick: {:.1f} s\n",
        totals.longestAside);
    for (const auto& [leave, count] : totals.byLeave) fmt::print("  {} struck by leave \"{}\"\n", count, leave);
    fmt::print(
        "{} turns towards the one that struck: {} put it on the crosshair, and {} more a second turn; it went "
        "{:.1f} degrees round him in the first on average\n",
        totals.turns, totals.onAfterTurn, totals.onAfterTwo, totals.turns ? totals.walked / totals.turns : 0.f);
    int within[3] = {};
    for (const float degrees : totals.turnNeeded) {
        if (degrees <= 15) ++within[0];
        if (degrees <= 41) ++within[1];
        if (degrees <= 82) ++within[2];
    }
    fmt::print("Blows from within a turn of 15 degrees: {}, of 41 (300 pixels): {}, of 82: {}\n", within[0], within[1],
               within[2]);
    return totals.blows ? 1 - static_cast<double>(totals.answerable) / totals.blows : 0;
}

const Benchmark clawedBenchmark("clawed",
                                "Four zombies and a mutant strike at a player who turns towards each that hurts him "
                                "and fires: the share of blows from where he could not shoot back without a turn",
                                clawed);

}  // namespace
}  // namespace bench
