#pragma once

#include "game/Core/Meta/MetaModuleBase.h"
#include "game/Modules/States.h"

namespace Quillmark {

/// What is built in every location, and how many objects of each construct group that makes.
/// A group id outside the list of counts is a logged error.
class WorldSystemModule : public MetaModuleBase<WorldSystemState> {
public:
    explicit WorldSystemModule(Shared<StatesSerializer> statesSerializer) : MetaModuleBase(statesSerializer) {}

    void SetWorldSystemInfo(const std::string& id, DataGameObjects dataGameObjects);
    bool TryGetWorldSystemInfo(const std::string& id, DataGameObjects& dataGameObjects) const;

    List<int>& MaxConstructs() { return state.MaxConstructs; }
    /// 0 while there are no counts at all.
    int GetMaxConstruct(int id) const;
    /// Appends the count of the next group.
    void SetMaxConstruct(int count) { state.MaxConstructs.add(count); }
    void AddMaxConstruct(int id);
    /// Never goes below 0. False for an unknown group.
    bool RemoveMaxConstruct(int id);
    void ClearMaxConstruct() { state.MaxConstructs.clear(); }

private:
    bool knowsGroup(int id) const;
};

}  // namespace Quillmark
