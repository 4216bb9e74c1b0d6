#pragma once

#include "engine/Storage/Files.h"
#include "game/Core/Meta/MetaCore.h"
#include "game/Core/Meta/StatesSerializer.h"

namespace Quillmark {

/// Makes the state that a module starts from when it has no file.
template <class T>
class StateBuilder {
public:
    virtual ~StateBuilder() = default;
    virtual T MakeDefaultState() const = 0;
};

/// A module that owns one state and its file. It reads the file while it is constructed; one that cannot be read is
/// kept aside, and the module starts from its default.
template <class T>
class MetaModuleBase : public IModule {
public:
    static std::filesystem::path SavePath() { return MetaCore::pathOfState(typeid(T)); }

    T& State() override { return state; }
    void Save() override { engine::Files::write(SavePath(), _statesSerializer->Serialize(state)); }
    void Load() override { state = LoadState(_stateBuilder ? *_stateBuilder : DefaultStateBuilder::I()); }

protected:
    explicit MetaModuleBase(Shared<StatesSerializer> statesSerializer, Shared<StateBuilder<T>> stateBuilder = nullptr)
        : _statesSerializer(statesSerializer), _stateBuilder(stateBuilder) {
        MetaModuleBase::Load();
    }

    T state;

private:
    class DefaultStateBuilder : public StateBuilder<T> {
    public:
        static const StateBuilder<T>& I() {
            static const DefaultStateBuilder builder;
            return builder;
        }
        T MakeDefaultState() const override {
            T fresh;
            if constexpr (std::is_base_of_v<IStateWithChangeTracking, T>) fresh.SetChanged();
            return fresh;
        }
    };

    T LoadState(const StateBuilder<T>& builder) const {
        std::optional<T> stored;
        engine::Files::load(SavePath(),
                            [&](std::string_view bytes) { stored = _statesSerializer->Deserialize<T>(bytes); });
        return stored ? *stored : builder.MakeDefaultState();
    }

    Shared<StatesSerializer> _statesSerializer;
    Shared<StateBuilder<T>> _stateBuilder;
};

}  // namespace Quillmark
