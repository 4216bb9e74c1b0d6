#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Asks for the player's consent to the privacy policy.
class LicenseAgreementWindow : public engine::Component {
public:
    Routine AwaitPlayClick();

protected:
    void onCreate() override;

private:
    Ref<engine::Button> _playBtn;
    Ref<engine::Button> _privacyPolicyBtn;
    /// Opened in the browser, unless it is empty because the button shows the policy itself.
    std::string _privacyPolicyUrl;
};

}  // namespace Quillmark
