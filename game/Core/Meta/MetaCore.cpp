/*
 * Saves the modules when the pause listener reports a pause; a resume is ignored. OnPreSave lets
 * listeners refresh their states first, then one loop applies the wanted operation to each module
 * in list order.
 */
#include "game/Core/Meta/MetaCore.h"

#include "engine/Scene/Scene.h"
#include "engine/Storage/Files.h"
#include "game/Utils/PauseListener.h"

using namespace engine;

namespace Quillmark {

MetaCore::MetaCore(List<Shared<IModule>> modules, Ref<PauseListener> pauseListener)
    : _modules(std::move(modules)),
      pauseConnection(pauseListener->PauseEvent.connect([this](bool paused) { OnPause(paused); })) {
    Files::createFolder(SaveDir());
}

std::filesystem::path MetaCore::SaveDir() {
    return Files::dataFolder() / "SaveData";
}

std::filesystem::path MetaCore::pathOfState(const std::type_info& state) {
    std::string name = readableName(state);
    // Colons are not allowed in Windows file names, so a state A::B is stored as A.B.bin.
    for (std::size_t at = name.find("::"); at != name.npos; at = name.find("::")) name.replace(at, 2, ".");
    return SaveDir() / fmt::format("{0}.bin", name);
}

void MetaCore::OnPause(bool paused) {
    if (!paused) return;
    Log::debug("Save on Pause");
    SaveData();
}

void MetaCore::SaveData() {
    // Must come before the loop, which tests IsChanged: a change made by a listener is then still
    // written.
    OnPreSave();
    forEachChanged(&IModule::Save);
}

void MetaCore::forEachChanged(void (IModule::*operation)()) {
    for (const Shared<IModule>& module : _modules) {
        auto* tracked = dynamic_cast<IStateWithChangeTracking*>(&module->State());
        // A state without change tracking is written at each save.
        if (!tracked || tracked->IsChanged()) (*module.*operation)();
        if (tracked) tracked->AcceptChanges();
    }
}

}  // namespace Quillmark
