#pragma once

#include <functional>
#include <utility>

namespace engine {

/// A subscription that ends when this goes out of scope. It may outlive what it is subscribed to.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> undo) : undo(std::move(undo)) {}
    Connection(Connection&& other) noexcept : undo(std::exchange(other.undo, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        disconnect();
        undo = std::exchange(other.undo, nullptr);
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (undo) std::exchange(undo, nullptr)();
    }

private:
    std::function<void()> undo;
};

}  // namespace engine
