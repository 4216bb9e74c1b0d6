#pragma once

#include "game/Game.h"

namespace Quillmark {

/// A record that a module keeps in a file.
class IState {
public:
    virtual ~IState() = default;
};

/// A state that is written only when it has changed.
class IStateWithChangeTracking : public IState {
public:
    virtual bool IsChanged() const = 0;
    virtual void AcceptChanges() = 0;
    virtual void SetChanged() = 0;
};

/// A piece of the player's lasting progress.
class IModule {
public:
    virtual ~IModule() = default;
    virtual IState& State() = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
};

}  // namespace Quillmark
