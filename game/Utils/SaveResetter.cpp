/*
 * Empties the preferences while carrying one integer, the privacy consent, across the wipe.
 */
#include "game/Utils/SaveResetter.h"

#include "engine/Scene/Scene.h"
#include "engine/Storage/Preferences.h"

using namespace engine;

namespace Quillmark {

void SaveResetter::wipePreferences() {
    // Read before the wipe; a key that was absent stays absent afterwards.
    const bool consented = Preferences::has(PlayerAcceptPrivacyPolicyPrefsKey);
    const int consent = Preferences::getInt(PlayerAcceptPrivacyPolicyPrefsKey);
    Preferences::removeAll();
    if (consented) Preferences::setInt(PlayerAcceptPrivacyPolicyPrefsKey, consent);
    Preferences::save();
}

}  // namespace Quillmark
