#include <set>
#include "engine/Core/Options.h"
#include "engine/Input/InputFeed.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "game/AutoPointCreator/AutoPointCreator.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Defender.h"
#include "tools/Bench/Location.h"

namespace bench {
namespace {

using namespace engine;
using namespace Brackwater;
using Quillmark::AutoPointCreator;
using Quillmark::PlayerExperienceBehavior;

/// How a newcomer fares at the start of each location, on an empty data folder. The reader never leaves the greeting
/// pages; the defender closes them, takes the rifle and shoots from where it stands at the nearest enemy. Neither
/// moves, so neither picks up first aid. The mover shoots as the defender does, but backs away from enemies that come
/// close. The newcomer stands too, but sees only what is in the picture, turns slowly and late, aims roughly and
/// fires in bursts until the magazine runs dry; it plays the same way on the same seed. After a death each taps "Try
/// again", closes the greeting pages again as before, and is timed once more from the return. A hit is unseen when
/// whoever dealt it was out of the picture or behind something, or while the game stood still under an advertisement.
/// With HARM set in the environment every hit is printed, with where its dealer stood; with FPS set, the clocks run at
/// that many frames a second instead of 60.
constexpr const char* locations[] = {"Town", "Desert", "Harbour"};
constexpr float longestLife = 600;  ///< Game seconds; a life that lasts longer ends the run.
constexpr float longestRetry = 120;
constexpr int shotKills = 3;  ///< Kills of a life whose fall is saved in pictures.

enum class Stance { Reader, Defender, Mover, Newcomer };
constexpr const char* stanceNames[] = {"reader", "defender", "mover", "newcomer"};

struct Life {
    float firstHurt = infinity;  ///< Seconds from the start of the location.
    float death = infinity;
    int kills = 0;
    int waves = 0;  ///< That the spawner with the boss has sent.
    int enemiesAtTheStart = 0;
    std::vector<float> levelUps;  ///< Seconds at which each level after the first was gained.
    int hits = 0;
    int unseenHits = 0;
    std::string killer;  ///< What dealt the last hit.
};

bool alive() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    return player && player->IsAlive();
}

/// The index of the wave that the spawner with the boss counts down to.
int bossWave() {
    for (const Ref<AutoPointCreator> spawner : AutoPointCreator::active())
        if (spawner->bossSetting) return spawner->CurrentIndexScenario();
    return -1;
}

/// The enemies that are alive on the way in.
int livingEnemies() {
    const Ref<CombatUnit> me = PlayerBehaviour::instance->getComponent<CombatUnit>();
    return static_cast<int>(std::ranges::count_if(findComponents<CombatUnit>(), [&](Ref<CombatUnit> unit) {
        return unit != me && !unit->IsDeath() && me->IsEnemy(unit);
    }));
}

/// Whether the main camera would show `attacker`: in the picture, and not behind anything that is drawn. Invisible
/// walls and the player do not hide it.
bool inSight(Transform& attacker) {
    const Vec3 point = attacker.position() + Vec3::up * chestHeight;
    const Vec3 seen = Camera::main()->worldToViewport(point);
    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return false;

    const Vec3 eye = Camera::main()->transform().position();
    Transform& player = PlayerBehaviour::instance->transform();
    const auto hides = [&](const RayHit& hit) {
        const Transform& struck = hit.collider->transform();
        if (struck.isWithin(&attacker.root())) return true;
        return !struck.isWithin(&player) && struck.getComponentInParent<Renderer>();
    };
    const auto hit =
        Physics::castRay(eye, point - eye, distance(eye, point), Physics::defaultLayers, Triggers::Ignore, hides);
    return !hit || hit->collider->transform().isWithin(&attacker.root());
}

/// Walks backwards from the nearest enemy while it shoots, and back to where it began when no enemy is near. Where a
/// wall stops it, it sidesteps.
class Mover {
public:
    explicit Mover(Vec3 home) : home(home) {}

    /// Call it before every frame; `target` may be unset.
    void steer(Ref<CombatUnit> target) {
        const Vec3 here = PlayerBehaviour::instance->transform().position();
        Key wanted = Key::None;
        if (target && distance(target->transform().position(), here) < keepAway)
            wanted = Key::S;
        else if (!target && distance(here, home) > homeRadius)
            wanted = Key::W;
        hold(Key::W, wanted == Key::W);
        hold(Key::S, wanted == Key::S);

        if (Time::now() >= sidestepUntil) {
            hold(sidestep, false);
            if (wanted != Key::None && Time::now() - lastCheck > stuckCheck) {
                if (distance(here, lastPlace) < stuckDistance) {
                    sidestep = sidestep == Key::D ? Key::A : Key::D;
                    sidestepUntil = Time::now() + sidestepTime;
                    hold(sidestep, true);
                }
                lastPlace = here;
                lastCheck = Time::now();
            }
        }
    }
    /// Where to look when no enemy is near.
    Vec3 homeView() const { return home + Vec3::up * 1.6f; }

private:
    static constexpr float keepAway = 7;  ///< Metres.
    static constexpr float homeRadius = 4;
    static constexpr float stuckCheck = 0.5f;  ///< Seconds.
    static constexpr float stuckDistance = 0.4f;
    static constexpr float sidestepTime = 0.8f;

    void hold(Key key, bool down) {
        if (down == held.contains(key)) return;
        down ? InputFeed::press(key) : InputFeed::release(key);
        if (down)
            held.insert(key);
        else
            held.erase(key);
    }

    Vec3 home;
    std::set<Key> held;
    Key sidestep = Key::D;
    float sidestepUntil = 0;
    float lastCheck = 0;
    Vec3 lastPlace;
};

/// Plays a newcomer who stands where it came in. It looks ahead and slowly from side to side, and notices an enemy
/// once that is in the picture, or once it strikes from out of it, as the hit marker shows. After a moment's surprise
/// it turns towards it at a hand's pace, with an aim that wanders about the target, and holds the fire button for a
/// burst whenever the target is roughly under the crosshair. It never reloads by hand.
class Newcomer {
public:
    explicit Newcomer(std::uint64_t seed) : random(seed) {
        const Transform& camera = Camera::main()->transform();
        gaze = camera.rotation();
        ahead = camera.eulerAngles().y;
    }
    Newcomer(const Newcomer&) = delete;
    ~Newcomer() { InputFeed::releaseAll(); }

    /// Call it before every frame. Answers the enemy that it has noticed, if any.
    Ref<CombatUnit> act() {
        if (Time::scale() == 0) {
            fire(false);  // An advertisement: the button held before it no longer fires.
            return nullptr;
        }
        if (const float health = PlayerBehaviour::instance->GetCurrentHP(); health < lastHealth) struck = Time::now();
        lastHealth = PlayerBehaviour::instance->GetCurrentHP();
        notice();
        const Transform& camera = Camera::main()->transform();
        const Vec3 eye = camera.position();
        const float now = Time::now();
        if (now >= wobbleUntil) {
            wobble = random.insideUnitCircle() * wobbleDegrees;
            wobbleUntil = now + random.range(0.3f, 0.7f);
        }

        Quat wanted;
        float rate = lookingAboutRate;
        if (target && now >= noticedAt + surprise) {
            const Vec3 chest = target->transform().position() + Vec3::up * chestHeight;
            wanted = Quat::lookRotation(chest - eye) * Quat::euler(wobble.y, wobble.x, 0);
            rate = turningRate;
        } else if (target) {
            wanted = gaze;  // Still taking it in.
        } else {
            // Looks ahead and from side to side.
            const float yaw = ahead + lookAboutWidth * std::sin(now * lookingAboutRate / lookAboutWidth);
            wanted = Quat::euler(5, yaw, 0);
        }
        gaze = rotateTowards(gaze, wanted, rate * Time::delta());
        aim.follow(eye + gaze * Vec3::forward * 20);

        bool onTarget = false;
        if (target && now >= noticedAt + surprise) {
            const Vec3 chest = target->transform().position() + Vec3::up * chestHeight;
            onTarget = angle(camera.forward(), chest - eye) < roughCone;
        }
        if (firing && now >= burstUntil) {
            restUntil = now + random.range(0.3f, 0.8f);
            fire(false);
        } else if (!firing && onTarget && now >= restUntil) {
            burstUntil = now + random.range(0.8f, 2.0f);
            fire(true);
        }
        return target;
    }

private:
    static constexpr float surprise = 0.8f;  ///< Seconds from noticing an enemy to turning towards it.
    static constexpr float turningRate = 70;  ///< Degrees a second.
    static constexpr float lookingAboutRate = 15;
    static constexpr float lookAboutWidth = 50;  ///< Degrees either side of ahead.
    static constexpr float wobbleDegrees = 3;
    static constexpr float roughCone = 5;

    /// Keeps the target while it lives and is not lost from sight for long; takes the nearest enemy in the picture
    /// otherwise, or whoever struck last.
    void notice() {
        const float now = Time::now();
        if (target && (target->IsDeath() || now - lastSeen > forgetting)) target = nullptr;
        if (target && inSight(target->transform())) lastSeen = now;
        if (target) return;

        const Ref<CombatUnit> me = PlayerBehaviour::instance->getComponent<CombatUnit>();
        const Vec3 here = me->transform().position();
        float best = infinity;
        for (const Ref<CombatUnit> unit : findComponents<CombatUnit>()) {
            if (unit == me || unit->IsDeath() || !me->IsEnemy(unit) || !inSight(unit->transform())) continue;
            if (const float away = distance(unit->transform().position(), here); away < best) {
                best = away;
                target = unit;
            }
        }
        if (!target) {
            const PlayerBehaviour::Harm& harm = PlayerBehaviour::instance->LastHarm();
            if (harm.attacker && now - struck < forgetting) target = harm.attacker->getComponentInParent<CombatUnit>();
            if (target && (target->IsDeath() || !me->IsEnemy(target))) target = nullptr;
        }
        if (target) {
            noticedAt = now;
            lastSeen = now;
        }
    }
    void fire(bool down) {
        if (down == firing) return;
        down ? InputFeed::press(Key::MouseLeft) : InputFeed::release(Key::MouseLeft);
        firing = down;
    }

    static constexpr float forgetting = 3;  ///< Seconds.

    RandomStream random;
    Aim aim;
    Quat gaze;
    float ahead = 0;
    Ref<CombatUnit> target;
    float noticedAt = 0;
    float lastSeen = 0;
    float lastHealth = infinity;
    float struck = -infinity;  ///< When the player last lost health.
    Vec2 wobble;
    float wobbleUntil = 0;
    bool firing = false;
    float burstUntil = 0;
    float restUntil = 0;
};

/// Plays one life from now, in game seconds counted from `start`.
Life live(const char* location, Stance stance, float start, float length) {
    Life life;
    life.enemiesAtTheStart = livingEnemies();
    std::vector<float> shots;  ///< Game seconds at which to save the picture.
    const Connection kills = CombatUnit::OnDieEvent.connect([&](Ref<CombatUnit> unit) {
        const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
        if (!player || !player->getComponent<CombatUnit>()->IsEnemy(unit)) return;
        if (++life.kills <= shotKills && !shotsFolder().empty())
            for (const float after : {0.f, 0.5f, 1.5f})
                shots.insert(std::ranges::upper_bound(shots, Time::now() + after), Time::now() + after);
    });
    Defender defender;
    Mover mover(PlayerBehaviour::instance->transform().position());
    Newcomer newcomer(options().seed);
    float health = PlayerBehaviour::instance->GetCurrentHP();
    const Ref<PlayerExperienceBehavior> experience = findComponent<PlayerExperienceBehavior>();
    int level = experience->IndexLevel();
    int wave = bossWave();
    while (alive() && Time::now() - start < length) {
        if (stance == Stance::Newcomer) {
            newcomer.act();
        } else if (stance != Stance::Reader) {
            const Ref<CombatUnit> target = defender.act();
            if (stance == Stance::Mover) {
                if (!target) defender.look(mover.homeView());
                mover.steer(target);
            }
        }
        runFrame();
        if (!shots.empty() && Time::now() >= shots.front()) {
            Graphics::drawFrame();
            Graphics::saveScreenshot(shotsFolder() / fmt::format("{}-{}-{:.1f}.png", location,
                                                                 stanceNames[static_cast<int>(stance)],
                                                                 Time::now() - start));
            shots.erase(shots.begin());
        }
        if (const float now = PlayerBehaviour::instance->GetCurrentHP(); now < health) {
            if (life.firstHurt == infinity) life.firstHurt = Time::now() - start;
            const PlayerBehaviour::Harm& harm = PlayerBehaviour::instance->LastHarm();
            ++life.hits;
            // An advertisement or the pause menu covers the picture while the game stands still.
            if (Time::scale() == 0 || (harm.attacker && !inSight(*harm.attacker))) ++life.unseenHits;
            if (std::getenv("HARM"))
                fmt::print("    {:6.1f} s  {:3.0f} -> {:3.0f}  {}{}{}\n", Time::now() - start, health, now, harm.cause,
                           Time::scale() == 0 ? "  while still" : "",
                           harm.attacker && !inSight(*harm.attacker) ? "  out of sight" : "");
            if (std::getenv("HARM") && harm.attacker) {
                const Vec3 point = harm.attacker->position() + Vec3::up * chestHeight;
                const auto hit = Physics::castLine(Camera::main()->transform().position(), point);
                const Vec3 seen = Camera::main()->worldToViewport(point);
                fmt::print("        {:.1f} m, viewport {:.2f} {:.2f} {:.1f}, line {}\n",
                           distance(point, PlayerBehaviour::instance->transform().position()), seen.x, seen.y, seen.z,
                           hit ? hit->collider->object().path() : "-");
            }
            life.killer = harm.cause;
        }
        health = PlayerBehaviour::instance->GetCurrentHP();
        for (; level < experience->IndexLevel(); ++level) life.levelUps.push_back(Time::now() - start);
        if (const int now = bossWave(); now != wave) {
            wave = now;
            ++life.waves;
        }
    }
    InputFeed::releaseAll();
    if (!alive()) life.death = Time::now() - start;
    return life;
}

/// Taps "Try again" once the death has been seen, and waits for the location to be back. Answers the game time of the
/// return.
float tryAgain() {
    runFor(2);
    bool back = false;
    const Connection arrival =
        Scenes::activated.connect([&](const std::string& name) { back = name != "LoadingScene"; });
    Events::GameReplayRequested.Call();
    for (int frame = 0; !back || !PlayerBehaviour::instance; ++frame) {
        if (frame == 3000) throw Error("the location does not come back after Try again");
        runFrame();
    }
    const float arrived = Time::now();
    runFor(2);
    return arrived;
}

std::string seconds(float value) {
    return value == infinity ? "-" : fmt::format("{:.0f}", value);
}

void print(const char* location, Stance stance, const Life& first, const Life& again) {
    std::string levels;
    for (const float time : first.levelUps) levels += " " + seconds(time);
    fmt::print(
        "{:8} {:9} hurt {:>4} s  died {:>4} s  kills {:>3}  waves {:>2}  hits {:>3} ({} unseen)  | again: {} enemies, "
        "hurt {:>4} s  died {:>4} s  | levels at{}\n",
        location, stanceNames[static_cast<int>(stance)], seconds(first.firstHurt), seconds(first.death), first.kills,
        first.waves, first.hits, first.unseenHits, again.enemiesAtTheStart, seconds(again.firstHurt),
        seconds(again.death), levels);
    for (const Life* life : {&first, &again})
        if (life->death != infinity)
            fmt::print("{:18} {} killed by {}\n", "", life == &first ? "first" : "again", life->killer);
}

double survival() {
    const ScratchFolder folder;
    double defended = 0;
    for (const char* location : locations) {
        for (const Stance stance : {Stance::Reader, Stance::Defender, Stance::Mover, Stance::Newcomer}) {
            enterLocation(location);
            const float start = Time::now() - 2;  // The location was entered two seconds ago.
            if (stance != Stance::Reader) closeTheGreeting();
            const Life first = live(location, stance, start, longestLife);
            Life again;
            if (first.death != infinity) {
                const float back = tryAgain();
                if (stance != Stance::Reader) closeTheGreeting();
                again = live(location, stance, back, longestRetry);
            }
            print(location, stance, first, again);
            if (stance == Stance::Defender) defended += std::min(first.death, longestLife) / longestLife;
        }
    }
    return defended / std::size(locations);
}

const Benchmark benchmark("survival",
                          "How long a newcomer lives in each location, reading or shooting back; the ratio is the "
                          "defender's share of ten minutes",
                          survival);

}  // namespace
}  // namespace bench
