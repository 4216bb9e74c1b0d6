/*
 * Plays the game through coroutines that feed it random input. The constructor starts one endless
 * routine, which goes round a fixed list of activities and, before each, taps buttons until the
 * player is back on foot. Activities draw their choices from one seeded stream. Event handlers and
 * some activities count into one shared tally. Waits run in real seconds, so they also end while
 * game time stands still.
 */
#include "tools/Bench/Monkey.h"

#include "engine/Core/Options.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/SceneContext.h"
#include "engine/Input/InputFeed.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Pointers.h"
#include "engine/Ui/Widget.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/ConstructObjects/ConstructControl.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Levels/Loading/SceneLoader.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Vehicle/ScanTargetVehicle.h"

namespace bench {

using namespace engine;
using namespace Brackwater;
using enum Key;

namespace {

constexpr const char* locations[] = {"Town", "Desert", "Harbour"};
constexpr int finger = 1;

// A null instance, a disabled player, a dead one and a time scale of 0 all count as not on foot,
// so returnToPlay() keeps tapping through a stopped game as well as after a death.
bool isOnFoot() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    // A grenade at the feet, or a killer zone, kills without taking the hit points.
    return player && player->isActiveAndEnabled() && player->IsAlive() && Time::scale() > 0;
}

/// Where a tap would reach a button, for each that can be reached.
List<Vec2> buttonsOnScreen() {
    List<Vec2> pixels;
    for (const Ref<Button> button : findComponents<Button>()) {
        const Widget& widget = Widget::of(*button);
        const Vec2 pixel = widget.localToScreen(widget.rect().center());
        const List<WidgetHit> hits = Pointers::raycast(pixel);
        // Only the first hit counts: a button whose centre is covered by something else is left
        // out, while a child lying over its own button still passes.
        if (!hits.empty() && hits.front().object->transform().isWithin(button->transform())) pixels.add(pixel);
    }
    return pixels;
}

// The flag is up just while CreateMenu() runs, and ends false whatever it was before.
void discoverEverything() {
    ConstructPrefabDeck& deck = *WorldSystem::Instance()->constructPrefabDeck;
    deck.groupPrefabsSetting->isOpenAllPrefabs = true;
    deck.CreateMenu();
    deck.groupPrefabsSetting->isOpenAllPrefabs = false;
}

List<Shared<DeckBase::PrefabConstruct>> vehicleEntries() {
    List<Shared<DeckBase::PrefabConstruct>> vehicles;
    for (const auto& group : WorldSystem::Instance()->constructPrefabDeck->groupPrefabsSetting->groupPrefabs)
        for (const auto& entry : group.constructPrefabs)
            if (entry->prefab->getComponent<VehicleBody>()) vehicles.add(entry);
    return vehicles;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed) : random(seed) {
    // `playing` is the last member, so it is built after, and destroyed before, the stream and the
    // tally that the routine uses.
    playing.start(play());
}

Routine Monkey::play() {
    const Connection builds = ConstructControl::OnCreateObjectStaticEvent.connect([this] { ++seen["builds"]; });
    // Adding the flag counts getting in as 1 and getting out as 0, so "drives" may be present in
    // the tally and still be 0.
    const Connection drives =
        ScanTargetVehicle::OnInVehicleEvent.connect([this](auto, bool in) { seen["drives"] += in; });
    const Connection visits = Scenes::activated.connect([this](const std::string& name) { ++seen[name]; });

    // Travel comes first, so each round is played in the next location; death comes last, so the
    // next returnToPlay() has to find the way back from it.
    constexpr Routine (Monkey::*day[])() = {&Monkey::travel, &Monkey::fight, &Monkey::build, &Monkey::fight,
                                            &Monkey::drive,  &Monkey::pause, &Monkey::fight, &Monkey::die};
    while (true) {
        for (const auto activity : day) {
            // Awaited before each activity because drive() and die() use the player's instance
            // without testing it.
            co_await returnToPlay();
            co_await (this->*activity)();
        }
    }
}

Routine Monkey::mash(List<Key> keys, float duration) {
    for (const float end = Time::real() + duration; Time::real() < end;) {
        // A key drawn for a press stays down until it is drawn for a release, so several can be
        // held at once. Repeats in the list are weights: in fight(), W is 3 of 26 entries.
        const Key key = keys[random.range(0, keys.count())];
        if (random.value() < 0.5f)
            InputFeed::press(key);
        else
            InputFeed::release(key);

        // One glance is repeated for every frame of this round, which makes a steady turn, mostly
        // sideways.
        const Vec2 glance = random.insideUnitCircle() * Vec2(12, 2);
        for (int frame = random.range(1, 15); frame > 0; --frame) {
            InputFeed::moveMouseBy(glance);
            co_await nextFrame();
        }
    }
    // Without this, keys still held would carry over into the next activity.
    InputFeed::releaseAll();
    co_await realSeconds(0.2f);
}

Routine Monkey::fight() {
    const List<Key> keys{W,         W,         W,         A,          S,      D,      LeftShift, Space, C,
                         MouseLeft, MouseLeft, MouseLeft, MouseRight, R,      G,      E,         Q,     Tab,
                         Digit1,    Digit2,    Digit3,    Digit4,     Digit5, Digit6, Digit7,    Digit8};
    co_await mash(keys, random.range(10.0f, 30.0f));
}

Routine Monkey::build() {
    const List<Key> keys{W, A, S, D, R, X, Space, C, MouseLeft, MouseLeft, MouseLeft, E};
    discoverEverything();
    SceneContext::current()->resolve<CashCoinsModule>()->AddCoins(2000);
    InputFeed::tap(B);
    co_await realSeconds(1);
    // The presence of a ConstructControl tells whether construct mode is on. A round takes about
    // 4.2 s: two taps of 0.5 s, then 3 s of mashing and its 0.2 s rest.
    for (int round = 0; round < 5 && findComponent<ConstructControl>(); ++round) {
        co_await tapButtons(2);
        // The cursor is free in construct mode, and a click builds only on the view, as a player points it there.
        InputFeed::placeMouseAt(Vec2(static_cast<float>(options().width), static_cast<float>(options().height)) / 2);
        co_await mash(keys, 3);
    }
    // B switches the mode both ways, so it is tapped only if the mode is still on.
    if (findComponent<ConstructControl>()) InputFeed::tap(B);
}

Routine Monkey::drive() {
    const List<Key> keys{W, W, W, S, A, D, Space};
    discoverEverything();
    const auto vehicles = vehicleEntries();
    // Needs at least one vehicle in the catalogue.
    const auto entry = vehicles[random.range(0, vehicles.count())];
    const Transform& player = PlayerBehaviour::instance->transform();
    const DataTransform place{player.position() + player.forward() * 3 + Vec3::up * 0.5f,
                              player.rotation() * Quat::euler(0, 90, 0)};

    const Ref<WorldSystem> world = WorldSystem::Instance();
    const Ref<SceneObject> vehicle = WorldSystem::CreateGameObject(
        world->constructPrefabDeck, {entry->idIndex, entry->idGroup, place}, world->createTransform, false);
    world->AddGameObject(vehicle, entry->idIndex, entry->idGroup);
    co_await realSeconds(1.5f);

    InputFeed::tap(F);
    co_await mash(keys, 15);
    // F on foot could get the player back in, so it is tapped only when he is not on foot.
    if (!isOnFoot()) InputFeed::tap(F);
    co_await realSeconds(1);
    // The world may have gone during the waits, and the vehicle is removed only once the player is
    // out of it.
    if (world && isOnFoot()) world->DestroyGameObject(vehicle);
}

Routine Monkey::pause() {
    InputFeed::tap(Escape);
    co_await realSeconds(1);
    // Counts only if Escape really stopped the game.
    seen["pauses"] += Time::scale() == 0;
    Application::setPaused(true);
    Application::setPaused(false);
    InputFeed::tap(Escape);
}

Routine Monkey::die() {
    // Infinite damage exceeds any hit points. The tally counts these deaths alone, not those that
    // enemies cause.
    PlayerBehaviour::instance->DecreaseHP(infinity);
    ++seen["deaths"];
    co_await realSeconds(3);
}

Routine Monkey::travel() {
    // Journeys 0, 1, 2 and 3 lead to Town, Desert, Harbour and Town again.
    SceneContext::current()->resolve<SceneLoader>()->LoadScene(locations[journeys++ % std::size(locations)]);
    co_await realSeconds(2);
}

Routine Monkey::tapButtons(int count) {
    for (; count > 0; --count) {
        if (const List<Vec2> pixels = buttonsOnScreen(); !pixels.empty()) {
            InputFeed::touchDown(finger, pixels[random.range(0, pixels.count())]);
            InputFeed::touchUp(finger);
        }
        // Waits even when no button was found, so `count` also sets the time: two taps take a
        // second.
        co_await realSeconds(0.5f);
    }
}

/// Whatever menu, dialog or advertisement is in the way, some button leads on.
Routine Monkey::returnToPlay() {
    constexpr int patience = 200;
    co_await realSeconds(0.5f);
    for (int taps = 0; !isOnFoot(); ++taps) {
        // Reached after about 100 s, at half a second a tap. The equality logs it once, and the
        // tapping goes on.
        if (taps == patience) Log::error("No button leads back into the game from {}", Scenes::activeName());
        co_await tapButtons(1);
    }
}

}  // namespace bench
