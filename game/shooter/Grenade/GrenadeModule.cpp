/*
 * Keeps the stock in memory and writes it to the preferences after each change. `Initialize` has
 * to come first, or the count is 0.
 */
#include "game/shooter/Grenade/GrenadeModule.h"

#include "engine/Scene/Scene.h"
#include "engine/Storage/Preferences.h"

using namespace engine;

namespace Brackwater {

void GrenadeModule::Initialize() {
    // A saved count wins even when it is 0, so a restart does not refill the stock.
    if (Preferences::has(StartGrenadeState)) {
        count = Preferences::getInt(StartGrenadeState);
        outOfGrenades = Preferences::getInt(OutOfGrenadesName) != 0;
        return;
    }
    count = StartCount;
    Preferences::setInt(StartGrenadeState, count);
    Preferences::save();
}

void GrenadeModule::GrenadeWasThrown() {
    // Going from 1 to 0 sets the flag; at 0 the count stays there.
    if (count > 0 && --count == 0) outOfGrenades = true;
    OnGrenadeChanged();
    SaveGrenadeState();
}

void GrenadeModule::ReplenishGrenades() {
    count = StartCount;
    outOfGrenades = false;
    OnGrenadeChanged();
    SaveGrenadeState();
}

void GrenadeModule::SaveGrenadeState() const {
    Preferences::setInt(StartGrenadeState, count);
    Preferences::setInt(OutOfGrenadesName, outOfGrenades ? 1 : 0);
    Preferences::save();
}

}  // namespace Brackwater
