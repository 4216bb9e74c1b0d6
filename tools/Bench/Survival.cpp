#include <optional>
#include <set>
#include <span>
#include "engine/Core/Options.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputFeed.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "game/Advertising/CoinRepeat.h"
#include "game/AutoPointCreator/AutoPointCreator.h"
#include "game/CombatExperience/EnemyExperienceBehavior.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Health/ObjectExplosive.h"
#include "game/shooter/Inventory/InventoryWeaponUp.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/PlayerWeapon.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Defender.h"
#include "tools/Bench/Location.h"

namespace bench {
namespace {

using namespace engine;
using namespace Brackwater;
using Quillmark::AutoPointCreator;
using Quillmark::EnemyExperienceBehavior;
using Quillmark::PlayerExperienceBehavior;

/// How a newcomer fares at the start of each location, on an empty data folder. The reader never leaves the greeting
/// pages; the defender closes them, takes the rifle and shoots from where it stands at the nearest enemy. Neither
/// moves, so neither picks up first aid. The mover shoots as the defender does, but backs away from enemies that come
/// close. The newcomer walks about to look at the stands, sees only what is in the picture, stops and turns slowly
/// and late, aims roughly and fires in bursts until the magazine runs dry; it plays the same way on the same seed.
/// After a death each taps "Try again", closes the greeting pages again as before, and is timed once more from the
/// return. Seen is when an enemy first stood in the picture, unhidden; spent is when the gun in hand first had nothing
/// left, and a hit while it had nothing is counted as spent too. A hit is unseen when whoever dealt it was out of
/// the picture or behind something drawn solid, not faded out of the camera's way, or while the game stood still under
/// an advertisement. With HARM set in the environment every hit is printed, with where its dealer stood and what hid
/// it; with KILLS set, every kill that paid the player nothing, with its killer; with FPS set, the clocks run at that
/// many frames a second instead of 60.
constexpr const char* locations[] = {"Town", "Desert", "Harbour"};
constexpr float longestLife = 600;  ///< Game seconds; a life that lasts longer ends the run.
constexpr float longestRetry = 120;
constexpr int shotKills = 3;  ///< Kills of a life whose fall is saved in pictures.

enum class Stance { Reader, Defender, Mover, Newcomer };
constexpr const char* stanceNames[] = {"reader", "defender", "mover", "newcomer"};

struct Life {
    float firstSeen = infinity;  ///< Seconds from the start of the location to the first enemy in the picture.
    float firstHurt = infinity;
    float death = infinity;
    /// Seconds to when the weapon in hand was first spent to nothing, magazine and reserve: from then on the defender
    /// and the newcomer, who never take a stand's offer, have nothing to answer with.
    float spent = infinity;
    int kills = 0;
    int paidKills = 0;  ///< Of those, the kills that paid the player: his own and those of the units that he placed.
    int alliedKills = 0;  ///< Of those, the kills of his side's NPCs that paid him nothing, such as a garrison's.
    float experience = 0;  ///< At the end.
    int waves = 0;  ///< That the spawner with the boss has sent.
    int enemiesAtTheStart = 0;
    std::vector<float> levelUps;  ///< Seconds at which each level after the first was gained.
    int hits = 0;
    int unseenHits = 0;
    int spentHits = 0;  ///< Taken while the gun in hand had nothing left.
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

/// Of its colour, the share up to which a thing that makes way for the camera is seen through: the building that the
/// camera looks in through at a player in its room, and its trim, keep a faint ghost of themselves.
constexpr float seenThroughShare = 0.5f;

/// What hides `attacker` from the main camera: the first thing on the line to its chest that is drawn solid, not
/// faded out of the way. Invisible walls and the player do not hide it.
std::optional<RayHit> sightLine(Transform& attacker) {
    const Vec3 point = attacker.position() + Vec3::up * chestHeight;
    const Vec3 eye = Camera::main()->transform().position();
    Transform& player = PlayerBehaviour::instance->transform();
    const auto hides = [&](const RayHit& hit) {
        const Transform& struck = hit.collider->transform();
        if (struck.isWithin(&attacker.root())) return true;
        if (struck.isWithin(&player)) return false;
        const Ref<Renderer> drawn = struck.getComponentInParent<Renderer>();
        return drawn && drawn->shownShare > seenThroughShare;
    };
    return Physics::castRay(eye, point - eye, distance(eye, point), Physics::defaultLayers, Triggers::Ignore, hides);
}

/// Whether the main camera would show `attacker`: in the picture, and nothing drawn solid before it.
bool inSight(Transform& attacker) {
    const Vec3 point = attacker.position() + Vec3::up * chestHeight;
    const Vec3 seen = Camera::main()->worldToViewport(point);
    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return false;
    const auto hit = sightLine(attacker);
    return !hit || hit->collider->transform().isWithin(&attacker.root());
}

/// Whether an enemy of the player is in the picture, unhidden.
bool enemyInSight() {
    const Ref<CombatUnit> me = PlayerBehaviour::instance->getComponent<CombatUnit>();
    return std::ranges::any_of(findComponents<CombatUnit>(), [&](Ref<CombatUnit> unit) {
        return unit != me && !unit->IsDeath() && me->IsEnemy(unit) && inSight(unit->transform());
    });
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

/// Plays a newcomer as strangers have played the game: it walks about at a walking pace to look at what stands near
/// where it came in (weapon stands, offer points), stopping a few seconds at each, and looks from side to side as it
/// goes. It notices an enemy once that is in the picture, or once it strikes from out of it, as the hit marker shows.
/// After a long moment's surprise it stops where it is, never backs away, and turns towards the enemy at a hand's
/// pace, with an aim that wanders widely about the target, and holds the fire button for a burst whenever the target
/// is roughly under the crosshair. It never reloads by hand. It plays the same way on the same seed.
class Newcomer {
public:
    explicit Newcomer(std::uint64_t seed) : random(seed) {
        const Transform& camera = Camera::main()->transform();
        gaze = camera.rotation();
        home = PlayerBehaviour::instance->transform().position();
        for (const Ref<InventoryWeaponUp> stand : findComponents<InventoryWeaponUp>())
            sights.push_back(stand->transform().position());
        for (const Ref<CoinRepeat> point : findComponents<CoinRepeat>())
            sights.push_back(point->transform().position());
        for (const Ref<AutoPointCreator> supply : findComponents<AutoPointCreator>())
            if (supply->fileName == "Supply") sights.push_back(supply->transform().position());
        // It keeps away from red barrels and gas tanks, which look as if they might go up.
        std::vector<Vec3> explosives;
        for (const Ref<ObjectExplosive> explosive : findComponents<ObjectExplosive>())
            explosives.push_back(explosive->transform().position());
        std::erase_if(sights, [&](Vec3 sight) {
            return distance(sight, home) > wanderRadius ||
                   std::ranges::any_of(explosives, [&](Vec3 blast) { return distance(sight, blast) < blastRoom; });
        });
        // In no order but its own: a visitor goes from one thing that catches the eye to another.
        for (std::size_t index = sights.size(); index > 1; --index)
            std::swap(sights[index - 1], sights[random.range(0, static_cast<int>(index))]);
        lastPlace = home;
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
        const float now = Time::now();
        if (!Input::isCursorLocked()) {
            // A question, such as a stand's offer: it stops, reads it and says no.
            answer();
            return nullptr;
        }
        questionSince.reset();
        notice();
        const Transform& camera = Camera::main()->transform();
        const Vec3 eye = camera.position();
        if (now >= wobbleUntil) {
            wobble = random.insideUnitCircle() * wobbleDegrees;
            wobbleUntil = now + random.range(0.3f, 0.7f);
        }

        Quat wanted;
        float rate = lookingAboutRate;
        const bool fighting = target && now >= noticedAt + surprise;
        if (fighting) {
            const Vec3 chest = target->transform().position() + Vec3::up * chestHeight;
            wanted = Quat::lookRotation(chest - eye) * Quat::euler(wobble.y, wobble.x, 0);
            rate = turningRate;
        } else if (target) {
            wanted = gaze;  // Still taking it in, and still walking.
        } else {
            const Vec3 toward = sightAhead() - eye;
            const float yaw = Quat::lookRotation(toward).eulerAngles().y;
            const float about = lookAboutWidth * std::sin(now * lookingAboutRate / lookAboutWidth);
            wanted = Quat::euler(5, yaw + (walking ? about * 0.4f : about), 0);
        }
        gaze = rotateTowards(gaze, wanted, rate * Time::delta());
        aim.follow(eye + gaze * Vec3::forward * 20);
        walk(!fighting);

        bool onTarget = false;
        if (fighting) {
            const Vec3 chest = target->transform().position() + Vec3::up * chestHeight;
            onTarget = angle(camera.forward(), chest - eye) < roughCone;
        }
        if (firing && now >= burstUntil) {
            restUntil = now + random.range(0.4f, 1.0f);
            fire(false);
        } else if (!firing && onTarget && now >= restUntil) {
            burstUntil = now + random.range(0.6f, 1.6f);
            fire(true);
        }
        return target;
    }

private:
    static constexpr float surprise = 2;  ///< Seconds from noticing an enemy to stopping and turning towards it.
    static constexpr float turningRate = 45;  ///< Degrees a second.
    static constexpr float attention = 20;  ///< Degrees off the middle of the picture within which it sees enemies,
    static constexpr float closeBy = 6;  ///< and metres within which it sees them anywhere in the picture.
    static constexpr float lookingAboutRate = 20;
    static constexpr float lookAboutWidth = 50;  ///< Degrees either side of ahead.
    static constexpr float wobbleDegrees = 9;
    static constexpr float roughCone = 8;
    static constexpr float wanderRadius = 35;  ///< Metres from where it came in.
    static constexpr float blastRoom = 6;  ///< Metres from what explodes.
    static constexpr float closeEnough = 3;  ///< Metres from a sight, outside the trigger of a stand.
    static constexpr float walkingCone = 35;  ///< Degrees between the view and the way to a sight to walk at all.
    static constexpr float stuckCheck = 0.7f;  ///< Seconds.
    static constexpr float stuckDistance = 0.3f;  ///< Metres.
    static constexpr float readingTime = 2;  ///< Seconds before it answers a question.

    void answer() {
        fire(false);
        hold(Key::W, false);
        hold(sidestep, false);
        if (!questionSince) questionSince = Time::now();
        if (Time::now() - *questionSince < readingTime) return;
        InputFeed::tap(Key::Q);
        questionSince.reset();
    }

    /// The sight that it walks to or looks at, or a little ahead when there is none.
    Vec3 sightAhead() {
        const float now = Time::now();
        const Vec3 here = PlayerBehaviour::instance->transform().position();
        if (sights.empty()) return here + Camera::main()->transform().forward() * 10;
        const Vec3 sight = sights[next % sights.size()];
        if (!arrivedAt && distance(here, sight) < closeEnough) {
            arrivedAt = now;
            lingerFor = random.range(2.0f, 5.0f);
        }
        if (arrivedAt && now > *arrivedAt + lingerFor) {
            arrivedAt.reset();
            ++next;
        }
        return sight + Vec3::up * 1.2f;
    }

    /// Holds W towards the sight while it is roughly ahead; sidesteps for a while where something stops it.
    void walk(bool allowed) {
        const float now = Time::now();
        const Vec3 here = PlayerBehaviour::instance->transform().position();
        bool forward = allowed && !sights.empty() && !arrivedAt;
        if (forward) {
            const Vec3 way = sights[next % sights.size()] - here;
            const Vec3 view = Camera::main()->transform().forward();
            forward = angle(Vec3(view.x, 0, view.z), Vec3(way.x, 0, way.z)) < walkingCone;
        }
        walking = forward;
        hold(Key::W, forward);
        if (now < sidestepUntil) return;
        hold(sidestep, false);
        if (!forward) {
            lastPlace = here;
            lastCheck = now;
            return;
        }
        if (now - lastCheck < stuckCheck) return;
        if (distance(here, lastPlace) < stuckDistance) {
            sidestep = sidestep == Key::D ? Key::A : Key::D;
            sidestepUntil = now + random.range(0.5f, 1.2f);
            hold(sidestep, true);
            if (++stuck > 4) {  // Gives up on a sight that it cannot get to.
                stuck = 0;
                ++next;
            }
        }
        lastPlace = here;
        lastCheck = now;
    }
    void hold(Key key, bool down) {
        if (down == held.contains(key)) return;
        down ? InputFeed::press(key) : InputFeed::release(key);
        if (down)
            held.insert(key);
        else
            held.erase(key);
    }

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
        const Transform& camera = Camera::main()->transform();
        for (const Ref<CombatUnit> unit : findComponents<CombatUnit>()) {
            if (unit == me || unit->IsDeath() || !me->IsEnemy(unit) || !inSight(unit->transform())) continue;
            const float away = distance(unit->transform().position(), here);
            const Vec3 chest = unit->transform().position() + Vec3::up * chestHeight;
            // Taken up with what it looks at, it sees an enemy only near the middle of the picture or close by.
            if (away > closeBy && angle(camera.forward(), chest - camera.position()) > attention) continue;
            if (away < best) {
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
    Vec3 home;
    std::vector<Vec3> sights;
    std::size_t next = 0;
    std::optional<float> arrivedAt;
    std::optional<float> questionSince;
    float lingerFor = 0;
    bool walking = false;
    std::set<Key> held;
    Key sidestep = Key::D;
    float sidestepUntil = 0;
    float lastCheck = 0;
    Vec3 lastPlace;
    int stuck = 0;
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

/// Whether the weapon in hand is a gun with nothing left, in its magazine or in reserve.
bool spentGun() {
    const Ref<PlayerWeapon> weapon = PlayerBehaviour::instance->CurrentWeaponBehaviour();
    return weapon && weapon->MagCapacity > 0 && weapon->BulletsInMag == 0 && weapon->BulletAll() == 0;
}

/// What is left of the weapon in hand, as the HUD shows it.
std::string ammunition() {
    const Ref<PlayerWeapon> weapon = PlayerBehaviour::instance->CurrentWeaponBehaviour();
    return weapon ? fmt::format("  ammo {}/{}", weapon->BulletsInMag, weapon->BulletAll()) : "";
}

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
    const Connection paid = EnemyExperienceBehavior::OnDiedEnemyEvent.connect(
        [&](Ref<CombatUnit>, Ref<CombatUnit> killer, float) { life.paidKills += killer ? 1 : 0; });
    const Connection allied =
        EnemyExperienceBehavior::OnDiedUncountedEvent.connect([&](Ref<CombatUnit> unit, Ref<CombatUnit> killer) {
            const Ref<CombatUnit> me = PlayerBehaviour::instance->getComponent<CombatUnit>();
            if (killer && me->IsEnemy(unit) && !me->IsEnemy(killer)) ++life.alliedKills;
            if (std::getenv("KILLS"))
                fmt::print("    {:6.1f} s  {} killed by {}\n", Time::now() - start, unit->describe(),
                           killer ? killer->describe() : std::string("nobody"));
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
            if (spentGun()) ++life.spentHits;
            if (std::getenv("HARM"))
                fmt::print("    {:6.1f} s  {:3.0f} -> {:3.0f}  {}{}{}{}\n", Time::now() - start, health, now,
                           harm.cause, Time::scale() == 0 ? "  while still" : "",
                           harm.attacker && !inSight(*harm.attacker) ? "  out of sight" : "", ammunition());
            if (std::getenv("HARM") && harm.attacker) {
                const Vec3 point = harm.attacker->position() + Vec3::up * chestHeight;
                const auto hit = Physics::castLine(Camera::main()->transform().position(), point);
                const Vec3 seen = Camera::main()->worldToViewport(point);
                fmt::print("        {:.1f} m, viewport {:.2f} {:.2f} {:.1f}, line {}\n",
                           distance(point, PlayerBehaviour::instance->transform().position()), seen.x, seen.y, seen.z,
                           hit ? hit->collider->object().path() : "-");
                const auto hider = sightLine(*harm.attacker);
                if (hider && !hider->collider->transform().isWithin(&harm.attacker->root()))
                    fmt::print("        hidden by {}\n", hider->collider->object().path());
            }
            life.killer = harm.cause;
        }
        health = PlayerBehaviour::instance->GetCurrentHP();
        if (life.spent == infinity && spentGun()) life.spent = Time::now() - start;
        if (life.firstSeen == infinity && enemyInSight()) life.firstSeen = Time::now() - start;
        for (; level < experience->IndexLevel(); ++level) life.levelUps.push_back(Time::now() - start);
        if (const int now = bossWave(); now != wave) {
            wave = now;
            ++life.waves;
        }
    }
    InputFeed::releaseAll();
    life.experience = experience->Experience();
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
        "{:8} {:9} seen {:>4} s  hurt {:>4} s  died {:>4} s  spent {:>4} s  kills {:>3} ({:>2} paid, {:>2} allied, "
        "{:>4.0f} xp)  "
        "waves {:>2}  hits "
        "{:>3} ({} unseen, {} spent)  | again: {} enemies, "
        "hurt {:>4} s  died {:>4} s  | levels at{}\n",
        location, stanceNames[static_cast<int>(stance)], seconds(first.firstSeen), seconds(first.firstHurt),
        seconds(first.death), seconds(first.spent), first.kills, first.paidKills, first.alliedKills, first.experience,
        first.waves, first.hits, first.unseenHits, first.spentHits, again.enemiesAtTheStart, seconds(again.firstHurt),
        seconds(again.death), levels);
    for (const Life* life : {&first, &again})
        if (life->death != infinity)
            fmt::print("{:18} {} killed by {}\n", "", life == &first ? "first" : "again", life->killer);
}

/// Whether ONLY leaves `name` in: it names it, or nothing else of its kind.
bool chosen(std::string_view name, std::span<const char* const> kind) {
    const char* only = std::getenv("ONLY");
    if (!only) return true;
    const std::string_view wanted = only;
    const auto named = [&](std::string_view each) { return wanted.find(each) != std::string_view::npos; };
    return named(name) || std::ranges::none_of(kind, named);
}

double survival() {
    const ScratchFolder folder;
    double defended = 0;
    for (const char* location : locations) {
        if (!chosen(location, locations)) continue;
        for (const Stance stance : {Stance::Reader, Stance::Defender, Stance::Mover, Stance::Newcomer}) {
            if (!chosen(stanceNames[static_cast<int>(stance)], stanceNames)) continue;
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
