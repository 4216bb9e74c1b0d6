/*
 * Ties one button to one location, with separate names for the scene and for the player. Both
 * services are shared and arrive through `Construct`.
 */
#pragma once

#include "game/Game.h"

namespace Quillmark {

/// A location button of the meta scene.
class SceneLoaderView : public engine::Component {
public:
    void Construct(Shared<SceneLoader> sceneLoader, Shared<IAnalyticsProvider> analyticsProvider);
    void LoadScene();

protected:
    void onStart() override;

private:
    Ref<engine::Button> _startButton;
    Ref<engine::Label> _locationNameText;
    // Goes to the `SceneLoader` as it is; `_locationName` serves the label and the analytics
    // event.
    std::string _sceneName;
    std::string _locationName;
    Shared<SceneLoader> _sceneLoader;
    Shared<IAnalyticsProvider> _analyticsProvider;
};

}  // namespace Quillmark
