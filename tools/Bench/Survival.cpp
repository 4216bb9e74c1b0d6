#include "engine/Input/InputFeed.h"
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
/// moves, so neither picks up first aid. After a death each taps "Try again" and is timed once more.
constexpr const char* locations[] = {"Town", "Desert", "Harbour"};
constexpr float longestLife = 600;  ///< Game seconds; a life that lasts longer ends the run.
constexpr float longestRetry = 120;

enum class Stance { Reader, Defender };

struct Life {
    float firstHurt = infinity;  ///< Seconds from the start of the location.
    float death = infinity;
    int kills = 0;
    int waves = 0;  ///< That the spawner with the boss has sent.
    int enemiesAtTheStart = 0;
    std::vector<float> levelUps;  ///< Seconds at which each level after the first was gained.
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

/// Plays one life from now, in game seconds counted from `start`.
Life live(Stance stance, float start, float length) {
    Life life;
    life.enemiesAtTheStart = livingEnemies();
    const Connection kills = CombatUnit::OnDieEvent.connect([&](Ref<CombatUnit> unit) {
        const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
        if (player && player->getComponent<CombatUnit>()->IsEnemy(unit)) ++life.kills;
    });
    Defender defender;
    float health = PlayerBehaviour::instance->GetCurrentHP();
    const Ref<PlayerExperienceBehavior> experience = findComponent<PlayerExperienceBehavior>();
    int level = experience->IndexLevel();
    int wave = bossWave();
    while (alive() && Time::now() - start < length) {
        if (stance == Stance::Defender) defender.act();
        Application::runFrame();
        if (const float now = PlayerBehaviour::instance->GetCurrentHP(); now < health && life.firstHurt == infinity)
            life.firstHurt = Time::now() - start;
        health = PlayerBehaviour::instance->GetCurrentHP();
        for (; level < experience->IndexLevel(); ++level) life.levelUps.push_back(Time::now() - start);
        if (const int now = bossWave(); now != wave) {
            wave = now;
            ++life.waves;
        }
    }
    if (!alive()) life.death = Time::now() - start;
    return life;
}

/// Taps "Try again" once the death has been seen, and waits for the location to be back.
void tryAgain() {
    runFor(2);
    bool back = false;
    const Connection arrival =
        Scenes::activated.connect([&](const std::string& name) { back = name != "LoadingScene"; });
    Events::GameReplayRequested.Call();
    for (int frame = 0; !back || !PlayerBehaviour::instance; ++frame) {
        if (frame == 3000) throw Error("the location does not come back after Try again");
        Application::runFrame();
    }
    runFor(1);
}

std::string seconds(float value) {
    return value == infinity ? "-" : fmt::format("{:.0f}", value);
}

void print(const char* location, const char* stance, const Life& first, const Life& again) {
    std::string levels;
    for (const float time : first.levelUps) levels += " " + seconds(time);
    fmt::print(
        "{:8} {:9} hurt {:>4} s  died {:>4} s  kills {:>3}  waves {}  | again: {} enemies, hurt {:>4} s  died {:>4} s  "
        "| levels at{}\n",
        location, stance, seconds(first.firstHurt), seconds(first.death), first.kills, first.waves,
        again.enemiesAtTheStart, seconds(again.firstHurt), seconds(again.death), levels);
}

double survival() {
    const ScratchFolder folder;
    double defended = 0;
    for (const char* location : locations) {
        for (const Stance stance : {Stance::Reader, Stance::Defender}) {
            enterLocation(location);
            const float start = Time::now() - 2;  // The location was entered two seconds ago.
            if (stance == Stance::Defender) closeTheGreeting();
            const Life first = live(stance, start, longestLife);
            Life again;
            if (first.death != infinity) {
                tryAgain();
                if (stance == Stance::Defender) InputFeed::tap(Key::Digit2);
                again = live(stance, Time::now(), longestRetry);
            }
            print(location, stance == Stance::Reader ? "reader" : "defender", first, again);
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
