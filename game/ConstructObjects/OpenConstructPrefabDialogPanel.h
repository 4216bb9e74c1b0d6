#pragma once

#include "engine/Scene/Tween.h"
#include "game/Game.h"

namespace Quillmark {

/// Announces a discovery, and then flies into a target widget. Author it inactive.
class OpenConstructPrefabDialogPanel : public engine::Component {
public:
    static constexpr std::string_view DIALOG = "You can spawn a ";

    float timeShow = 3;  ///< Game seconds.
    Ref<engine::Label> dialogText;
    Ref<engine::RawPicture> rawImage;

    void Construct(Ref<ObjectPool> pool) { _pool = pool; }

    /// Shows the dialog and runs the action at once.
    void SetAction(std::function<void()> action);
    void SetImage(Shared<engine::Texture> texture);
    void SetText(const std::string& text);
    void Hide();

private:
    void Animate();
    void HideAnimate();
    void SpawnEffect();

    Ref<Transform> _target;
    Ref<Transform> _targetEffect;
    Ref<SceneObject> _particleEffect;
    std::function<void()> _action;
    engine::Tween animation;
    Ref<ObjectPool> _pool;
};

}  // namespace Quillmark
