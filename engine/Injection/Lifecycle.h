#pragma once

namespace engine {

/// A service bound as this is made when its container starts, and initialised once, in the order of binding.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A service bound as this is told when its container ends, in the reverse order of binding, if it was ever made.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
