#pragma once

#include "game/Utils/SaveResetter.h"

namespace Quillmark {

class LicenseAgreementWindow;
class LoadingModule;

/// Runs the boot scene: the privacy consent on the very first start, then the meta scene.
class LoadSavedSceneStarter : public engine::Component {
public:
    static constexpr auto PlayerAcceptPrivacyPolicyPrefsKey = SaveResetter::PlayerAcceptPrivacyPolicyPrefsKey;

    void Construct(Shared<LoadingModule> loadingModule) { _loadingModule = loadingModule; }

protected:
    void onStart() override { startTask(boot()); }

private:
    Routine boot();

    Ref<LicenseAgreementWindow> _licenseAgreementWindow;
    Shared<LoadingModule> _loadingModule;
};

}  // namespace Quillmark
