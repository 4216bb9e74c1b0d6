#pragma once

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/SceneContext.h"
#include "engine/Scene/Scenes.h"
#include "game/Game.h"
#include "tests/Support/EngineTest.h"

/// An engine with the game's own services, layers and scenes.
class GameTest : public engine::EngineTest {
protected:
    GameTest() { engine::loadProject(); }

    /// A service of the loaded scene or of the project, whose services start at the first call.
    template <class T>
    static T& service() {
        return *engine::SceneContext::current()->resolve<T>();
    }

    /// Loads the scene that `yaml` describes, under that name, and runs its first frame.
    static void enterScene(const std::string& name, std::string yaml) {
        const std::string path = "tests/" + name + ".yaml";
        if (engine::Scenes::indexOf(name) < 0) {
            engine::ContentFiles::provide(path, std::move(yaml));
            engine::Scenes::add({name, [path] { engine::buildScene(path); }});
        }
        engine::Scenes::load(name);
        runFrames();
    }

    static void restartGame() {
        restart();
        engine::loadProject();
    }
};
