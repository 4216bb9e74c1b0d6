/*
 * Supplies the sample services, components and installers that the container tests bind and
 * resolve. Constructors, Construct methods and callbacks write to one shared diary, so a test can
 * compare the whole order of events as a list of words. The constructor parameters and Construct
 * methods state what each type needs, and the two installers split the bindings between the
 * project and a scene.
 */
#pragma once

#include "engine/Injection/Container.h"
#include "engine/Injection/Installer.h"

namespace services {

using engine::Container;

/// What has happened, in order.
inline List<std::string> diary;

struct IModule {
    virtual ~IModule() = default;
};

// IModule is the second base here but the first in Armoury, so a pointer to it may differ in
// address from one to the Wallet, and a binding has to convert it properly.
struct Wallet : engine::IDisposable, IModule {
    Wallet() { diary.add("wallet"); }
    void Dispose() override { diary.add("wallet disposed"); }

    int coins = 0;
};

struct Armoury : IModule, engine::IInitializable, engine::IDisposable {
    Armoury() { diary.add("armoury"); }
    void Initialize() override { diary.add("armoury initialised"); }
    void Dispose() override { diary.add("armoury disposed"); }
};

struct Clock {
    Clock() { diary.add("clock"); }
};

struct Hub : engine::IInitializable {
    Hub(List<Shared<IModule>> modules, const Shared<Clock>&) : modules(std::move(modules)) { diary.add("hub"); }
    void Initialize() override { diary.add("hub initialised"); }

    List<Shared<IModule>> modules;
};

// Hen and Egg each need the other first, so neither can be made.
struct Egg;
struct Hen {
    explicit Hen(Shared<Egg>) {}
};
struct Egg {
    explicit Egg(Shared<Hen>) {}
};

class Screen : public engine::Component {};

class Pool : public engine::Component {
public:
    Ref<Screen> screen;

protected:
    void onCreate() override { diary.add("pool created"); }

private:
    void Construct(Ref<Screen> found) { screen = found; }
};

class Customer : public engine::Component {
public:
    Shared<Wallet> wallet;

private:
    // Private, yet the container calls it, and for a Shopper it does so before the overloads
    // below.
    void Construct(Shared<Wallet> given) {
        wallet = given;
        diary.add("base");
    }
};

class Shopper : public Customer {
public:
    // Both overloads are called, in the order in which they are declared.
    void Construct(Ref<Pool> given, Shared<Container> scope) {
        pool = given;
        container = scope;
        diary.add("first");
    }
    void Construct(Wallet&) { diary.add("second"); }

    Ref<Pool> pool;
    Shared<Container> container;

protected:
    void onCreate() override { diary.add("shopper created"); }
};

class ShopInstaller : public engine::Installer {
public:
    void InstallBindings() override {
        // Marked to be made when the scene's container starts, without waiting for something to
        // ask.
        container().bindFromHierarchy<Screen>().atOnce();
        container().bindNewComponent<Pool>("Pool").atOnce();
        container().bind<Armoury>().as<engine::IDisposable>().atOnce();
    }
};

class RootInstaller : public engine::Installer {
public:
    void InstallBindings() override { container().bind<Wallet>().as<engine::IDisposable>(); }
};

}  // namespace services
