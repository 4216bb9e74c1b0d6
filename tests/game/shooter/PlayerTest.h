/*
 * Gives each test an armed player in a freshly entered scene, and a list of the sounds started
 * since. The helpers look up the player and his weapon at every call, so they stay right after a
 * swap or a new `enterRange`.
 */
#pragma once

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioClip.h"
#include "game/shooter/InputControllers/InputController.h"
#include "game/shooter/InputControllers/PermanentMobileInput.h"
#include "game/shooter/InputControllers/PlayerMobileInput.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/PlayerWeapon.h"
#include "tests/game/shooter/ScreenTest.h"

/// The real player on the proving ground, at the origin with a full assault rifle. The on-screen controls leave
/// `InputController` to the test.
class PlayerTest : public ScreenTest {
protected:
    // Slot numbers as `SetCurrentWeapon` and `CurrentWeaponIndex` use them. The enum is unscoped,
    // so its values pass as the plain numbers that the events carry.
    enum Gun { gravityGun = 0, shotgun = 1, assaultRifle = 2, sniperRifle = 4, chickenLauncher = 10 };

    PlayerTest() {
        // Comes before the listening starts, so the sounds of entering the scene and taking the
        // rifle are not counted.
        enterRange();
        listening =
            engine::Audio::soundStarted.connect([this](const engine::AudioClip& clip) { sounds.add(clip.assetPath); });
    }

    static void enterRange() {
        enterScene("Range", "include: [game/scenes/range.yaml]\nobjects:");
        get<Brackwater::PlayerMobileInput>("Moving").setEnabled(false);
        get<Brackwater::PermanentMobileInput>("Permanent").setEnabled(false);
        take(assaultRifle);
    }
    static Brackwater::PlayerBehaviour& player() { return *Brackwater::PlayerBehaviour::instance; }
    static Brackwater::PlayerWeapon& weapon() { return *player().CurrentWeaponBehaviour(); }
    static void take(Gun gun) {
        player().SetCurrentWeapon(gun);
        // The change of weapon takes time. Without the wait, `weapon()` could still be the old
        // gun, and that one would be refilled.
        run(0.8s);
        weapon().ResetBullet();
    }
    static SceneObject& spawn(const std::string& yaml) { return *engine::spawnFromText(yaml); }

    // Counts asset paths that contain `name`, so "footstep" covers every kind of step and
    // "footstepSand" just one.
    int timesPlayed(std::string_view name) const {
        return static_cast<int>(
            std::ranges::count_if(sounds, [&](const std::string& path) { return path.find(name) != path.npos; }));
    }

    List<std::string> sounds;

private:
    // Declared after `sounds` and therefore destroyed before the list that its listener writes to.
    engine::Connection listening;
};
