#pragma once

#include <memory>

#include "engine/Core/Error.h"

namespace engine {

/// Shared ownership of a record, an asset or a service. Using an unset one throws. `T` may be forward-declared.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Shared(std::shared_ptr<U> pointer) : pointer(std::move(pointer)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Shared(const Shared<U>& other)
        : pointer(other.owner()) {}

    explicit operator bool() const { return pointer != nullptr; }
    T* get() const { return pointer.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!pointer) throwUnsetReference();
        return *pointer;
    }
    /// Unset when the target is not a `U`.
    template <class U>
    Shared<U> as() const {
        return std::dynamic_pointer_cast<U>(pointer);
    }
    const std::shared_ptr<T>& owner() const { return pointer; }
    bool operator==(const Shared& other) const { return pointer == other.pointer; }

private:
    std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Shared<T> makeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
