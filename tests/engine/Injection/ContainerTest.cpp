/*
 * Checks dependency injection first on a bare container and then through whole scenes, mostly by
 * comparing the diary that the sample services write as they are made, injected, initialised and
 * disposed. The fixture registers two scenes: Shop has a context and an installer of its own,
 * while Street has only a customer, who must be served by the project's container. The diary is
 * shared by all tests, so it is cleared at the start of a test and before each step whose entries
 * are compared in full.
 */
#include "engine/Injection/ProjectContext.h"
#include "engine/Injection/SceneContext.h"
#include "engine/Scene/Scenes.h"
#include "tests/Support/EngineTest.h"
#include "tests/engine/Injection/Services.h"

namespace engine {
namespace {

using namespace services;
using Texts = List<std::string>;

// Set up before the first test runs, so the project's container has its wallet binding when a
// scene first needs it.
const auto registration = ProjectInstaller::of<RootInstaller>();

class ContainerTest : public EngineTest {
protected:
    ContainerTest() {
        diary.clear();
        Scenes::add({"Shop", [] {
                         SceneObject& shop = SceneObject::createDormant("Shop");
                         // The shopper is added before the context and the installer that serve
                         // it, and the Screen that the pool needs comes last and inactive, so the
                         // scene loads only if injection waits for all of it.
                         shop.addComponent<Shopper>();
                         shop.addComponent<SceneContext>();
                         shop.addComponent<ShopInstaller>();
                         SceneObject& hidden = SceneObject::createDormant("Hidden");
                         hidden.addComponent<services::Screen>();
                         hidden.setActive(false);
                     }});
        Scenes::add({"Street", [] { SceneObject::createDormant("Passer-by").addComponent<Customer>(); }});
    }

    static void load(std::string_view scene) {
        // Clearing first leaves the entries of the old scene's disposal in the diary, along with
        // those of the new scene.
        diary.clear();
        Scenes::load(scene);
        runFrames();
    }

    // Gives the message of the Error that resolving T throws, or "none" if it succeeds. Other
    // exceptions pass through and fail the test.
    template <class T>
    std::string failureOf() {
        try {
            container->resolve<T>();
        } catch (const Error& error) {
            return error.what();
        }
        return "none";
    }

    Shared<Container> container = Container::create();
};

TEST_F(ContainerTest, MakesServicesOnceWhenFirstNeededAndKeepsTheOrderOfBinding) {
    container->bind<Clock>();
    container->bind<Hub>().as<IInitializable>();
    container->bind<Wallet>().as<IModule, IDisposable>();
    container->bind<Armoury>().as<IModule, IInitializable, IDisposable>();
    EXPECT_TRUE(diary.empty());

    container->start();
    // Hub is the first service to be initialised, so it is made first, after its modules in the
    // order of binding and then the clock. Initialising starts only when all of them exist.
    EXPECT_EQ(diary, (Texts{"wallet", "armoury", "clock", "hub", "hub initialised", "armoury initialised"}));
    EXPECT_EQ(container->resolve<Hub>()->modules.front().get(), container->resolve<Wallet>().get());
    EXPECT_EQ(container->resolveAll<IModule>(), container->resolve<Hub>()->modules);

    diary.clear();
    container->dispose();
    // Disposal runs backwards: the wallet was made before the armoury, so it goes after it.
    EXPECT_EQ(diary, (Texts{"armoury disposed", "wallet disposed"}));
}

TEST_F(ContainerTest, SaysWhatIsWrongWithTheBindings) {
    container->bind<Hen>();
    container->bind<Egg>();
    container->bind<Hub>();
    container->bind<Wallet>().as<IModule>();
    container->bind<Armoury>().as<IModule>();
    container->bindFromHierarchy<services::Screen>();
    container->bindNewComponent<Pool>("Pool");

    EXPECT_EQ(failureOf<Hen>(), "services need each other: services::Hen -> services::Egg -> services::Hen");
    EXPECT_EQ(failureOf<Hub>(), "nothing is bound as services::Clock, which services::Hub needs");
    // Asking for one IModule is ambiguous with two bound, though Hub may take both as a list.
    EXPECT_EQ(failureOf<IModule>(), "both services::Wallet and services::Armoury are bound as services::IModule");
    EXPECT_EQ(failureOf<Pool>(), "there is no services::Screen");
    // The search includes inactive objects, so it would also find a half-made Pool left behind by
    // the failure.
    EXPECT_FALSE(findObject("Pool", Inactive::Include));

    // The same container now makes the Hub, so the earlier failure has left nothing behind.
    container->bindInstance(makeShared<Clock>());
    EXPECT_EQ(failureOf<Hub>(), "none");
}

TEST_F(ContainerTest, InjectsAWholeSceneBeforeAnyOfItIsCreated) {
    load("Shop");
    // The armoury is bound to be made at once, the wallet only when the shopper asks for it. The
    // base class is injected before the derived one, and both onCreate calls come after all
    // injection.
    EXPECT_EQ(diary, (Texts{"armoury", "wallet", "base", "first", "second", "pool created", "shopper created"}));
    const Ref<Shopper> shopper = findComponent<Shopper>();
    EXPECT_EQ(shopper->pool->object().name(), "Pool");
    EXPECT_EQ(shopper->pool->screen->object().name(), "Hidden");
    EXPECT_EQ(shopper->container, SceneContext::current());
}

TEST_F(ContainerTest, TheProjectsServicesOutliveTheScenes) {
    load("Shop");
    const Shared<Wallet> wallet = findComponent<Shopper>()->wallet;
    load("Street");
    // No "wallet" entry appears, because the customer gets the one that the project already made.
    EXPECT_EQ(diary, (Texts{"armoury disposed", "base"}));
    EXPECT_EQ(findComponent<Customer>()->wallet, wallet);
    EXPECT_THROW(SceneContext::current()->resolve<Pool>(), Error);

    restart();
    EXPECT_EQ(diary.back(), "wallet disposed");
    // The test still holds the old wallet, so a new one cannot have the same address by chance.
    EXPECT_NE(ProjectContext::container()->resolve<Wallet>(), wallet);
}

TEST_F(ContainerTest, CopiesShareTheServices) {
    load("Shop");
    const Ref<Shopper> model = SceneObject::createTemplate("Shopper").addComponent<Shopper>();
    diary.clear();
    const Ref<Shopper> injected = SceneContext::current()->instantiate(model);
    // Neither "armoury" nor "pool created" comes again: the copy is injected with what the scene
    // already has.
    EXPECT_EQ(diary, (Texts{"base", "first", "second", "shopper created"}));

    const Ref<Shopper> plain = instantiate(injected);
    EXPECT_EQ(plain->wallet, injected->wallet);
    EXPECT_EQ(plain->container, injected->container);
}

TEST_F(ContainerTest, AComponentThatCannotBeServedIsReportedAndTheSceneStillLoads) {
    // An empty project container leaves the customer's wallet unbound.
    ProjectContext::createWith([](Container&) {});
    expectError("Passer-by failed: nothing is bound as services::Wallet");
    load("Street");
    EXPECT_TRUE(findComponent<Customer>()->isActiveAndEnabled());
}

}  // namespace
}  // namespace engine
