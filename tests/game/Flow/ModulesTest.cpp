/*
 * Checks how the coin, weapon and world modules keep their state as JSON text in one file each,
 * and how coins and build counts behave at their limits. A module starts at the first call for its
 * service, so a test that plants a file does so before that call. Pausing then saves the modules,
 * and the files are compared as exact text.
 */
#include <unistd.h>

#include "engine/Scene/Application.h"
#include "engine/Storage/Files.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/Modules/WeaponsModule.h"
#include "game/Modules/WorldSystemModule.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace Quillmark;

namespace {

class ModulesTest : public GameTest {
protected:
    std::filesystem::path stateFile(const std::string& state) const {
        return dataFolder() / "SaveData" /
               ("Project.Systems.Construct.ConstructSystem.Systems.Scripts.Modules." + state + ".bin");
    }
};

TEST_F(ModulesTest, PausingWritesTheThreeFilesInTheirFormatAndTheNextStartReadsThem) {
    service<WeaponsModule>().SetWeaponsInfo(WeaponUnitType::W_01_Assault_Rifle, {60, 30, 2});
    service<WeaponsModule>().TryAddWeaponInventary(makeShared<PlayerData::WeaponInventary>(1, 2, 60, 30));
    // Only a position is given, so the file shows the defaults: no rotation and a scale of 1.
    service<WorldSystemModule>().SetWorldSystemInfo("Town", {{{101, 1, {{1.5f, 2, 3}}}}});
    service<WorldSystemModule>().SetMaxConstruct(4);
    Application::setPaused(true);
    // Resuming must not save again: the log line is counted after both calls and has to be there
    // once.
    Application::setPaused(false);

    EXPECT_EQ(timesLogged("Save on Pause"), 1);
    EXPECT_EQ(Files::read(stateFile("CashCoinsState")), R"({"CoinsCount":1250,"FirstStart":true})");
    EXPECT_EQ(Files::read(stateFile("WeaponsState")),
              R"({"WeaponInfos":{"W_01_Assault_Rifle":{"AmmoCount":60,"MagazineCount":30,"Id":2}},)"
              R"("CurrentWeapons":[{"idWeaponUnitType":1,"idTag":2,"bullet":60,"bulletsInMag":30}]})");
    EXPECT_EQ(
        Files::read(stateFile("WorldSystemState")),
        R"({"WorldSystemInfo":{"Town":{"objs":[{"idIndex":101,"idGroup":1,"trans":{"pos":{"x":1.5,"y":2.0,"z":3.0},)"
        R"("rot":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"scale":{"x":1.0,"y":1.0,"z":1.0}}}]}},"MaxConstructs":[4]})");

    // The weapon and the build limit can come back only from the files; 1250 is also the count
    // that a fresh game starts with.
    restartGame();
    EXPECT_EQ(service<CashCoinsModule>().CashCount(), 1250);
    EXPECT_EQ(service<WeaponsModule>().GetWeaponInventary(1, 2)->bullet, 60);
    EXPECT_EQ(service<WorldSystemModule>().GetMaxConstruct(0), 4);
}

TEST_F(ModulesTest, AnUnreadableFileIsKeptAndOnlyItsModuleStartsAfresh) {
    Files::write(stateFile("CashCoinsState"), R"({"CoinsCount":77,"FirstStart":true})");
    Files::write(stateFile("WorldSystemState"), R"({"MaxConstructs":[4)");
    expectError("WorldSystemState.bin.unreadable");

    EXPECT_EQ(service<CashCoinsModule>().CashCount(), 77);
    EXPECT_TRUE(service<WorldSystemModule>().MaxConstructs().empty());
    Application::setPaused(true);
    // The broken text has to survive the save on pause, under the longer name.
    EXPECT_EQ(Files::read(stateFile("WorldSystemState").string() + ".unreadable"), R"({"MaxConstructs":[4)");
}

TEST_F(ModulesTest, AFailedWriteLeavesTheOldFileAndTheOtherModulesAreStillSaved) {
    const std::string old = R"({"CoinsCount":77,"FirstStart":true})";
    Files::write(stateFile("CashCoinsState"), old);
    // A folder stands where the new content is written before it replaces the old.
    Files::createFolder(fmt::format("{}.{}.part", stateFile("CashCoinsState").string(), getpid()));
    expectError("Cannot write");

    service<CashCoinsModule>().AddCoins(1);
    Application::setPaused(true);
    EXPECT_EQ(Files::read(stateFile("CashCoinsState")), old);
    EXPECT_TRUE(Files::exists(stateFile("WeaponsState")));
}

TEST_F(ModulesTest, CoinsAreSpentOnlyWhenThereAreEnoughAndNeverOverflow) {
    auto& coins = service<CashCoinsModule>();
    expectError("Try spend less then zero");
    expectError("Try add less then zero");
    EXPECT_FALSE(coins.TrySpend(0));
    coins.AddCoins(-1);
    EXPECT_FALSE(coins.TrySpend(1251));
    EXPECT_TRUE(coins.TrySpend(1250));
    // No pause comes before this read, so spending has itself written the file. That 1250 goes to
    // exactly 0 also shows that the refused calls changed nothing.
    EXPECT_EQ(Files::read(stateFile("CashCoinsState")), R"({"CoinsCount":0,"FirstStart":true})");

    coins.AddCoins(5);
    // 5 plus the largest int would overflow, so the sum stops at that largest value.
    coins.AddCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(coins.CashCount(), std::numeric_limits<int>::max());
}

TEST_F(ModulesTest, BuildCountsStayAboveZeroAndWithinTheirGroups) {
    auto& world = service<WorldSystemModule>();
    EXPECT_EQ(world.GetMaxConstruct(3), 0);
    world.SetMaxConstruct(0);
    // Removing at 0 leaves 0; had it gone to -1, the next add would give 0 and not 1.
    world.RemoveMaxConstruct(0);
    world.AddMaxConstruct(0);
    EXPECT_EQ(world.GetMaxConstruct(0), 1);

    expectError("no construct group 3");
    // Only group 0 exists, so the add is refused and must not lengthen the list to reach index 3.
    world.AddMaxConstruct(3);
    EXPECT_EQ(world.MaxConstructs().count(), 1);
}

}  // namespace
