#pragma once

#include "game/Game.h"

namespace Quillmark {

struct OpenLocationColliderData {
    std::string NameLocation;  ///< Shown in the dialog, and the gate's key in the player's record.
    Shared<engine::Texture> ImageLocation;  ///< Optional.
};

class OpenLocationColliderSetting : public engine::Asset {
public:
    OpenLocationColliderData openLocationColliderData;
};

/// A gate to a further part of the location, opened for one level point. It needs a collider on its own object.
class OpenLocationCollider : public engine::Component {
public:
    Shared<Quillmark::OpenLocationColliderSetting> setting;
    List<Ref<SceneObject>> onObjects;  ///< Switched on when the gate opens.
    List<Ref<SceneObject>> offObjects;

    Shared<Quillmark::OpenLocationColliderSetting> OpenLocationColliderSetting() const { return setting; }
    /// Whether the player has a level point to spend.
    bool IsLevelUp() const;
    /// Opens the gate for good.
    void OnDestroyObj();
    void Activate();

protected:
    void onStart() override;

private:
    Ref<PlayerSystem> playerSystem;
};

}  // namespace Quillmark
