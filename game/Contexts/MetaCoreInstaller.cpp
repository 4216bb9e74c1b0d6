/*
 * Lists the lasting services and modules in one container, mostly under the interfaces by which
 * others ask for them. MetaCore and the modules meet only through IModule, so neither names the
 * other's class here.
 */
#include "game/Contexts/MetaCoreInstaller.h"

#include "engine/Injection/Container.h"
#include "engine/Scene/Scene.h"
#include "game/Advertising/AdvertisingModule.h"
#include "game/Analytics/AndroidAnalyticsProvider.h"
#include "game/Analytics/RemoteAnalyticsNetwork.h"
#include "game/Core/Meta/JsonStatesSerializer.h"
#include "game/Levels/Loading/LoadingModule.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/Modules/WeaponsModule.h"
#include "game/Modules/WorldSystemModule.h"
#include "game/Utils/PauseListener.h"
#include "game/Utils/PauseManager.h"
#include "game/shooter/Grenade/GrenadeModule.h"
#include "game/shooter/Weapons/AimButtonCheckHelper.h"
#include "game/shooter/Weapons/DamageRegistrationHelper.h"

using namespace engine;

namespace Quillmark::Contexts::Installers {

void MetaCoreInstaller::InstallMeta(Container& container) {
    // Modules built on MetaModuleBase ask for the base type StatesSerializer, so the file format
    // is chosen on this line alone.
    container.bind<JsonStatesSerializer>().as<StatesSerializer>();
    container.bind<MetaCore>().as<IInitializable>();
    container.bind<RemoteAnalyticsNetwork>().as<IAnalyticsNetwork>();
    container.bind<AndroidAnalyticsProvider>().as<IAnalyticsProvider, IInitializable>();
    container.bind<AdvertisingModule>().as<IInitializable>();
    container.bind<GrenadeModule>().as<IInitializable>();
    container.bind<LoadingModule>();
    container.bind<AimButtonCheckHelper>();
    container.bind<DamageRegistrationHelper>();
    // MetaCore receives its modules as a list of IModule; a module that should be saved on pause
    // needs that interface in its binding.
    container.bind<CashCoinsModule>().as<IModule>();
    container.bind<WorldSystemModule>().as<IModule>();
    container.bind<WeaponsModule>().as<IModule>();
}

}  // namespace Quillmark::Contexts::Installers
