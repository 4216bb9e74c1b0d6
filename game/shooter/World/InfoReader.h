#pragma once

#include "game/Game.h"

namespace Brackwater {

class BasePageReader;

/// Shows the introduction pages one after another, unless the player's record says that they have been read. While they
/// are under way the waves of the location wait.
class InfoReader : public engine::Component {
public:
    float timeWaitStart = 3;  ///< Seconds before the first page.
    bool isFinishDestroy = true;  ///< Its object goes soon after the last page.
    bool isActiveAfterFirst = true;
    List<Ref<BasePageReader>> pageReaders;

    int CurrentIndex() const { return currentIndex; }
    /// Also starts that page.
    void SetCurrentIndex(int index);
    /// Whether an active sequence of the scene has pages showing or still to come.
    static bool isUnderWay();
    /// Game time at which the last greeting was read to its end; minus infinity before any.
    static float finishedAt();

protected:
    void onStart() override;

private:
    void OnStart();
    void finish();
    bool isReading() const;

    int currentIndex = 0;
    Ref<PlayerSystem> playerSystem;
};

}  // namespace Brackwater
