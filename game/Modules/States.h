#pragma once

#include <map>

#include "game/Core/Meta/IModule.h"
#include "game/DataSystem/DataGameObject.h"
#include "game/DataSystem/PlayerData.h"
#include "game/Modules/WeaponInfo.h"

// These records are the formats of the state files, and their namespace is part of the files' names.
namespace Project::Systems::Construct::ConstructSystem::Systems::Scripts::Modules {

struct CashCoinsState : Quillmark::IState {
    int CoinsCount = 0;
    bool FirstStart = false;  ///< The starting coins have been granted.
};

struct WeaponsState : Quillmark::IState {
    std::map<Quillmark::WeaponUnitType, Quillmark::WeaponInfo> WeaponInfos;
    List<Shared<Quillmark::PlayerData::WeaponInventary>> CurrentWeapons;
};

struct WorldSystemState : Quillmark::IState {
    std::map<std::string, Quillmark::DataGameObjects> WorldSystemInfo;  ///< By location, or by spawner.
    List<int> MaxConstructs;  ///< How many objects of each construct group are built.
};

}  // namespace Project::Systems::Construct::ConstructSystem::Systems::Scripts::Modules

namespace Quillmark {
using namespace Project::Systems::Construct::ConstructSystem::Systems::Scripts::Modules;
}
