#pragma once

#include "game/DataSystem/PlayerData.h"

namespace Quillmark {

class CoinDialogPanel;
class PlayerExperienceBehavior;
class UICashCoins;
class UICreatePrefabCount;

/// Holds the player's record for one visit of a location. Its own object marks where the player starts.
class PlayerSystem : public engine::Component {
public:
    bool isLoadPosPlayer = false;
    std::string fileName = "PlayerSystemContent";
    Ref<Transform> playerTransform;
    Ref<Quillmark::PlayerExperienceBehavior> playerExperienceBehavior;
    Ref<UICashCoins> uICashCoins;
    Ref<Quillmark::CoinDialogPanel> coinDialogPanel;
    Ref<UICreatePrefabCount> uICreatePrefabCount;

    void Construct(Shared<WorldSystemModule> worldSystemModule) { _worldSystemModule = worldSystemModule; }

    Quillmark::PlayerData& PlayerData() { return playerData; }
    Ref<Quillmark::PlayerExperienceBehavior> PlayerExperienceBehavior() const { return playerExperienceBehavior; }
    Ref<Transform> PlayerTransform() const { return playerTransform; }
    Ref<Quillmark::CoinDialogPanel> CoinDialogPanel() const { return coinDialogPanel; }

    void SetStartPosition();
    /// Forgets the level, the discoveries and the opened gates, and puts the player back at the start.
    void Clear();
    void ClearPosition();

    /// For setting a scene up: fills the record from the file `fileName`. The game itself never calls these two.
    void Load();
    void LoadStartTransformPlayer();

protected:
    void onStart() override { fillBuildCounts(); }

private:
    void fillBuildCounts();
    void showDiscoveries();

    Quillmark::PlayerData playerData;
    Vec3 startPosInWorld;
    Quat startRotInWorld;
    Vec3 startScaleInWorld = Vec3::one;
    Shared<WorldSystemModule> _worldSystemModule;
};

}  // namespace Quillmark
