/*
 * Times a whole engine frame over a scene of updating components against a bare loop of virtual
 * calls of the same number, and returns what compare makes of the two.
 */
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/DispatchSubjects.h"

namespace bench {

void EmptyUpdater::onUpdate() {}

/// Outside the unnamed namespace, where the compiler would know every override and drop the calls.
struct PlainUpdater {
    virtual ~PlainUpdater() = default;
    virtual void update() = 0;
};

// The noipa attribute keeps the compiler from using what it knows of the empty body at the call,
// so the loop still pays for real calls.
struct EmptyPlainUpdater : PlainUpdater {
    [[gnu::noipa]] void update() override {}
};

namespace {

constexpr int count = 10'000;

double dispatch() {
    std::vector<std::unique_ptr<PlainUpdater>> plain;
    for (int index = 0; index < count; ++index) plain.push_back(std::make_unique<EmptyPlainUpdater>());
    // Half of the 20,000 objects carry a component without an update hook, so the frame also has
    // objects with nothing to call.
    for (int index = 0; index < count; ++index) {
        SceneObject::create("Updater").addComponent<EmptyUpdater>();
        SceneObject::create("Bystander").addComponent<Bystander>();
    }

    const auto plainLoop = [&] {
        for (const auto& updater : plain) updater->update();
    };
    return compare({"frame", [] { engine::Application::runFrame(); }}, {"plain loop", plainLoop}, 2000);
}

const Benchmark benchmark("dispatch", "A frame over 10,000 empty updates, against 10,000 virtual calls", dispatch);

}  // namespace

}  // namespace bench
