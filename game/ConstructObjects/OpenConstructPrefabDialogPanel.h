#pragma once

#include <optional>

#include "engine/Scene/Tween.h"
#include "game/Game.h"

namespace Quillmark {

/// Announces a discovery, and then flies into a target widget. Author it inactive.
class OpenConstructPrefabDialogPanel : public engine::Component {
public:
    static constexpr std::string_view DIALOG = "You can spawn a ";

    float timeShow = 3;  ///< Game seconds.
    /// Offsets that the dialog may also stand at, tried in order when where it is authored would cover the thing
    /// found in the picture or a widget shown there. The last is off every other widget, and is kept for when the
    /// others would cover one.
    List<Vec2> otherPlaces;
    Ref<engine::Label> dialogText;
    Ref<engine::RawPicture> rawImage;

    void Construct(Ref<ObjectPool> pool) { _pool = pool; }

    /// Shows the dialog and runs the action at once.
    void SetAction(std::function<void()> action);
    void SetImage(Shared<engine::Texture> texture);
    void SetText(const std::string& text);
    /// The thing that was found, which the dialog keeps clear of when it next shows.
    void SetFound(Ref<engine::SceneObject> found);
    void Hide();

private:
    void Animate();
    void HideAnimate();
    void SpawnEffect();
    void StandClearOfFound();

    std::optional<Vec2> authoredPlace;
    Ref<engine::SceneObject> _found;

    Ref<Transform> _target;
    Ref<Transform> _targetEffect;
    Ref<SceneObject> _particleEffect;
    std::function<void()> _action;
    engine::Tween animation;
    Ref<ObjectPool> _pool;
};

}  // namespace Quillmark
