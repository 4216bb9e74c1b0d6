/*
 * Shows a location's name and, on a click, reports the choice to analytics before handing the
 * scene name to the `SceneLoader`. `Construct` must run before a click can be served.
 */
#include "game/Levels/Loading/SceneLoaderView.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/Levels/Loading/SceneLoader.h"

using namespace engine;

namespace Quillmark {

void SceneLoaderView::Construct(Shared<SceneLoader> sceneLoader, Shared<IAnalyticsProvider> analyticsProvider) {
    _sceneLoader = sceneLoader;
    _analyticsProvider = analyticsProvider;
}

void SceneLoaderView::onStart() {
    _locationNameText->text = _locationName;
    _startButton->onClick.subscribe(this, &SceneLoaderView::LoadScene);
}

void SceneLoaderView::LoadScene() {
    std::string event = "Location_selected_" + _locationName;
    // Event names carry no spaces: a location "Old Harbor" is tracked as
    // "Location_selected_OldHarbor", while the label keeps the space.
    std::erase(event, ' ');
    _analyticsProvider->TrackEvent(event);
    _sceneLoader->LoadScene(_sceneName);
}

}  // namespace Quillmark
