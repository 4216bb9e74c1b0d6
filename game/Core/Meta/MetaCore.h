#pragma once

#include <filesystem>

#include "engine/Injection/Lifecycle.h"
#include "game/Core/Meta/IModule.h"

namespace Quillmark {

class PauseListener;

/// Writes every module's file when the application is paused.
class MetaCore : public engine::IInitializable {
public:
    MetaCore(List<Shared<IModule>> modules, Ref<PauseListener> pauseListener);

    /// The moment to bring a module's state up to date.
    Event<> OnPreSave;

    static std::filesystem::path SaveDir();
    /// The file is named after the state's class and its namespaces, so neither may ever be renamed.
    static std::filesystem::path pathOfState(const std::type_info& state);

    void Initialize() override {}
    void SaveData();
    void LoadData() { forEachChanged(&IModule::Load); }

private:
    void OnPause(bool paused);
    void forEachChanged(void (IModule::*operation)());

    List<Shared<IModule>> _modules;
    engine::Connection pauseConnection;
};

}  // namespace Quillmark
