/*
 * Offers the stock to the game: callers report throws and refills, and views read the count after
 * `OnGrenadeChanged`.
 */
#pragma once

#include "engine/Injection/Lifecycle.h"
#include "game/Game.h"

namespace Brackwater {

/// The player's stock of grenades, kept in the preferences.
class GrenadeModule : public engine::IInitializable {
public:
    // Despite the name, this key holds the current count, rewritten after each throw.
    static constexpr std::string_view StartGrenadeState = "StartGrenadeState";
    static constexpr std::string_view OutOfGrenadesName = "OutOfGrenadesName";
    static constexpr int StartCount = 3;

    // Raised before the save, so handlers should read `Count`, not the preferences.
    Event<> OnGrenadeChanged;

    void Initialize() override;
    int Count() const { return count; }
    bool OutOfGrenades() const { return outOfGrenades; }
    void GrenadeWasThrown();
    void ReplenishGrenades();

private:
    void SaveGrenadeState() const;

    int count = 0;
    bool outOfGrenades = false;
};

}  // namespace Brackwater
