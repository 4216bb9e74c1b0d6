#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Wipes the preferences when it starts, all but the privacy consent. The state files are not touched.
class SaveResetter : public engine::Component {
public:
    static constexpr std::string_view PlayerAcceptPrivacyPolicyPrefsKey = "PrivacyPolicyAccept";

    static void wipePreferences();

protected:
    void onStart() override { wipePreferences(); }
};

}  // namespace Quillmark
