#include "game/shooter/World/InfoReader.h"

#include "engine/Core/StateReset.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/WidgetGroup.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/World/BasePageReader.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float removalDelay = 3;
/// Game time at which a greeting was last read to its end. The game clock starts again with the state of a new run.
float lastFinish = -engine::infinity;
const StateReset reset([] { lastFinish = -engine::infinity; });

}  // namespace

void InfoReader::onStart() {
    playerSystem = WorldSystem::currentPlayerSystem();
    // A visit greets the player as it starts, before a key can take them elsewhere.
    if (timeWaitStart <= 0)
        OnStart();
    else
        callLater("OnStart", timeWaitStart);
    // The screen after a death has the stage to itself; a replay loads the scene, and with it the pages, again.
    Events::GameFinished.Add(this, [this] { object().setActive(false); });
    // The pause menu does not cover the page at the left edge, whose button would peek out beside it; the page waits,
    // unseen and out of reach, for the game to go on.
    if (const Ref<WidgetGroup> pages = getComponent<WidgetGroup>()) {
        Events::GamePaused.Add(this, [pages] { pages->setAlpha(0); });
        Events::GameResumed.Add(this, [pages] { pages->setAlpha(1); });
    }
}

void InfoReader::SetCurrentIndex(int index) {
    currentIndex = index;
    OnStart();
}

bool InfoReader::isUnderWay() {
    return std::ranges::any_of(findComponents<InfoReader>(),
                               [](Ref<InfoReader> reader) { return reader->isReading(); });
}

float InfoReader::finishedAt() {
    return lastFinish;
}

bool InfoReader::isReading() const {
    return playerSystem && !playerSystem->PlayerData().isStarted;
}

void InfoReader::OnStart() {
    if (!playerSystem || playerSystem->PlayerData().isStarted) return;

    if (currentIndex >= pageReaders.count()) {
        finish();
    } else if (const Ref<BasePageReader> page = pageReaders[currentIndex]) {
        page->SetInfoReader(this);
        page->begin();
    }
}

void InfoReader::finish() {
    playerSystem->PlayerData().isStarted = true;
    lastFinish = Time::now();
    if (isFinishDestroy) destroy(&object(), removalDelay);
}

}  // namespace Brackwater
