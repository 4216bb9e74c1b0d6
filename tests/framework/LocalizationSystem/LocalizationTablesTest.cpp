/*
 * Checks translation from the table text up to what a player sees. The first fixture hands CSV
 * text to the loader; the second spawns a selector, managers and labels from YAML, changes the
 * language through the selector and reads lookups and labels; the third sets the locale
 * environment and waits for the start-up check. Lookups are static functions on each manager
 * class, backed by a table that outlives a single manager, so creating another manager of a type
 * changes what later lookups answer. Table files are therefore provided before the manager or
 * language change that should read them.
 */
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Label.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/LocalizationSystem/UIElementsLocalizationManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/LocalizationSystem/interactionObjectsLocalizationManager.h"
#include "framework/LocalizationSystem/inventoryLocalizationManager.h"
#include "framework/LocalizationSystem/languageCheckerUIElement.h"
#include "framework/LocalizationSystem/languageElementDeviceChecker.h"
#include "framework/LocalizationSystem/localizationFileLoader.h"
#include "framework/LocalizationSystem/missionLocalizationManager.h"
#include "framework/LocalizationSystem/pointAndClickLocalizationManager.h"
#include "framework/LocalizationSystem/skillsLocalizationManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora::Localization {
namespace {

using namespace engine;
using Dictionary = localizationFileLoader::Dictionary;

// Puts the text straight into the loader, so a case needs no content file. The name given as the
// source is what the loader's errors start with, as in "table.csv:3: ...". An empty optional means
// that no column matched the language; a table without rows is an empty dictionary instead.
std::optional<Dictionary> parse(std::string text, const std::string& language) {
    localizationFileLoader loader;
    loader.mainFileText = std::move(text);
    loader.loadedFrom = "table.csv";
    return loader.GetDictionaryValues(language);
}

// Needs nothing beyond the engine fixture, because each test hands its text to the loader itself.
class LocalizationTablesTest : public EngineTest {};

// Runs each rule as a row of a table. Where a row names the Spanish column, its English text
// differs from the Spanish one or the cell is missing or empty, so reading the wrong column would
// show.
TEST_F(LocalizationTablesTest, ReadsTheLanguageColumnByTheFileRules) {
    struct Case {
        const char* what;
        std::string text;
        std::string language;
        std::optional<Dictionary> expected;
    };
    // Each title is quoted, since the loader reports a header that is not. Counted from 0, the key
    // is column 0, English column 1 and Spanish column 2.
    const std::string header = "\"Key\",\"English\",\"Spanish\"\n";
    // The quoting case, traced: the English cell of "Say" is written with three quotes, Hi, two
    // quotes, a blank, there, three quotes. All three go at either end, and the pair in the middle
    // stays a pair. In the case where the key title holds "English", column 0 is chosen, so "Door"
    // maps to itself. The blank line after the last row then has its one empty cell in that column
    // and adds the empty key; with column 1 or 2 it would be too short and skipped.
    const Case cases[] = {
        {"plain and quoted cells", header + "Door,Door,Puerta\n\"Gate\",\"Gate\",\"Verja\"\n", "Spanish",
         Dictionary{{"Door", "Puerta"}, {"Gate", "Verja"}}},
        {"a comma inside quotes stays in the cell", header + "Crate,\"Wood, old\",\"Madera, vieja\"\n", "English",
         Dictionary{{"Crate", "Wood, old"}}},
        {"doubled quotes inside stay doubled; all end quotes go", header + "Say,\"\"\"Hi\"\" there\"\"\",Hola\n",
         "English", Dictionary{{"Say", "Hi\"\" there"}}},
        {"a blank before a cell goes, one after it stays", header + "Lamp,  Lamp ,Farol\t\n", "English",
         Dictionary{{"Lamp", "Lamp "}}},
        {"a row too short is skipped; an empty cell is an empty text", header + "Gone,Gone\nBlank,Blank,\n", "Spanish",
         Dictionary{{"Blank", ""}}},
        {"the first row with a key wins", header + "Key,One,Uno\nKey,Two,Dos\n", "Spanish", Dictionary{{"Key", "Uno"}}},
        {"CR LF rows and blank lines", "\"Key\",\"English\",\"Spanish\"\r\nDoor,Door,Puerta\r\n\r\n", "Spanish",
         Dictionary{{"Door", "Puerta"}}},
        {"the language is matched as a substring, first column from the left",
         "\"Key\",\"English (UK)\",\"English\"\nColour,Colour,Color\n", "English", Dictionary{{"Colour", "Colour"}}},
        {"a key title with the name selects the key column", "\"English key\",\"English\"\nDoor,Doors\n", "English",
         Dictionary{{"Door", "Door"}, {"", ""}}},
        {"matching is case-sensitive", header + "Door,Door,Puerta\n", "spanish", std::nullopt},
        {"only the header: an empty table", header, "English", Dictionary{}},
    };
    // The description is printed with a failure, and an expectation does not stop the loop, so one
    // run shows every case that fails.
    for (const Case& each : cases) EXPECT_EQ(parse(each.text, each.language), each.expected) << each.what;
}

// Covers the reports for unclosed quotes and unquoted headers, and what the table still holds
// after each: rows that can be read are kept.
TEST_F(LocalizationTablesTest, ReportsRowsThatBreakTheQuotingByFileAndLine) {
    // A quoted cell cannot go on to the next line: each half is a row of its own, with its comma inside an open
    // quote, so neither has a text; both lines are named.
    expectError("table.csv:3: a double quote is not closed");
    expectError("table.csv:4: a double quote is not closed");
    // Lines are counted from 1 with the header included: the header is 1, Door is 2, the half with
    // "two" is 3 and the half ending in "lines" is 4. Door comes before the broken rows and
    // survives.
    const auto table = parse("\"Key\",\"English\"\nDoor,Door\nNote,\"two\nlines\"\n", "English");
    EXPECT_EQ(table, (Dictionary{{"Door", "Door"}}));

    // A header without quotes is one cell, which then stands for every language it names: keys map to themselves,
    // the blank line after the last row included.
    expectError("table.csv:1: the header's titles must each be in double quotes");
    // The single title "Key,English,Spanish" contains "Spanish", so column 0 is both key and text.
    // "Puerta" is in column 2 and is not looked at.
    EXPECT_EQ(parse("Key,English,Spanish\nDoor,Door,Puerta\n", "Spanish"), (Dictionary{{"Door", "Door"}, {"", ""}}));
    // So is one with a blank after a comma, though its ends are quoted.
    expectError("table.csv:1: the header's titles must each be in double quotes");
    // This text has no line break after its last row, so there is no blank line and no empty key,
    // unlike the table above.
    EXPECT_EQ(parse("\"Key\", \"Spanish\"\nDoor,Puerta", "Spanish"), (Dictionary{{"Door", "Door"}}));
    EXPECT_EQ(timesLogged("the header's titles must each be in double quotes"), 2);
}

// A loader that was given no text answers an empty optional and logs one warning, rather than
// answering an empty dictionary.
TEST_F(LocalizationTablesTest, WithoutAnyTextTheLoaderAnswersNothing) {
    EXPECT_EQ(localizationFileLoader().GetDictionaryValues("English"), std::nullopt);
    EXPECT_EQ(timesLogged("WARNING: Dictionary not found when updating file"), 1);
}

/// A selector and the managers of two domains, reading their tables from "Localization/" in the content folder.
class LocalizationDomainsTest : public EngineTest {
protected:
    // Provides the table of the UI domain alone. The skills table is left out on purpose of the
    // missing-file tests, which provide it later when they need it. The "Empty" row has a key with
    // empty texts, which must be told apart from a key that has no row.
    LocalizationDomainsTest() {
        // With a byte-order mark, which is no part of the first title.
        ContentFiles::provide("./Localization/ui.csv",
                              "\xEF\xBB\xBF\"Key\",\"English\",\"Spanish\"\nPlay,Play,Jugar\n"
                              "Quit,Quit,Salir\nEmpty,,\n");
    }

    // Spawns the selector, both managers and two labels, one of them under an inactive menu. The
    // extra text is appended below "objects:", so its entries must be indented by two blanks to
    // become siblings of the others.
    Ref<SceneObject> scene(const std::string& extra = "") {
        return spawnFromText(R"(
objects:
  Languages: {gameLanguageSelector: {languageNameList: [English, Spanish]}}
  UI Texts: {Velmora::Localization::UIElementsLocalizationManager: {fileName: ui, useEventsOnLanguageChange: true}}
  Skills: {Velmora::Localization::skillsLocalizationManager: {fileName: skills, showDebugPrint: true}}
  Play Button: {Label: {text: Play}, Velmora::Localization::languageCheckerUIElement: }
  Menu:
    active: false
    children:
      Quit Button: {Label: {text: Quit}, Velmora::Localization::languageCheckerUIElement: {setFullTextWithCapsEnabled: true}}
)" + extra);
    }
    // Dereferences what it finds, so a scene with a selector must have been spawned first.
    static gameLanguageSelector& selector() { return *findComponent<gameLanguageSelector>(); }
    // Looks among inactive objects as well, because the Quit button sits in a menu that is
    // switched off.
    static std::string shown(std::string_view path) {
        return findObject(path, Inactive::Include)->getComponent<Label>()->text;
    }
};

// Separates three answers that are easily confused: the key itself when there is no manager, the
// key itself when the table has no such row, and an empty string when the row is there but its
// text is empty.
TEST_F(LocalizationDomainsTest, AnswersKeysUntilAManagerIsCreated) {
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Play"), "Play");
    // With no selector in the scene the language check is off; spawning the scene turns it on.
    EXPECT_FALSE(gameLanguageSelector::isCheckLanguageActive());
    scene();
    EXPECT_TRUE(gameLanguageSelector::isCheckLanguageActive());
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Play"), "Play");
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Missing"), "Missing");
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Empty"), "");
}

// Follows one change from the selector through the tables to the labels, then back again. No frame
// is run between a change and its checks, so the refresh must be finished when setGameLanguage
// returns.
TEST_F(LocalizationDomainsTest, ALanguageChangeReloadsTheTablesAndRefreshesEveryElement) {
    scene();
    int changes = 0;
    const Connection counted =
        findComponent<UIElementsLocalizationManager>()->eventOnLanguageChange.connect([&] { ++changes; });

    // For the Quit button the key "Quit" gives "Salir", and its caps option turns that into
    // "SALIR". The plain Play button shows the table's text as it is.
    selector().setGameLanguage("Spanish");
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Play"), "Jugar");
    EXPECT_EQ(shown("Play Button"), "Jugar");
    // Inactive panels are refreshed too, so they open in the new language; their keys were the texts first shown.
    EXPECT_EQ(shown("Menu/Quit Button"), "SALIR");
    // The listener sits on the UI manager, so one language change must reach it once, however many
    // labels are refreshed.
    EXPECT_EQ(changes, 1);
    // The domain without a file is skipped and says so.
    EXPECT_EQ(timesLogged("localization file not found, cancelling action"), 1);

    // The labels now read "Jugar" and "SALIR", which are not keys of the table. Going back works
    // because each element looks up the key it kept and not the text it shows.
    selector().setGameLanguage("English");
    EXPECT_EQ(shown("Play Button"), "Play");
    EXPECT_EQ(shown("Menu/Quit Button"), "QUIT");

    // Neither an empty name nor a selector that is switched off changes anything.
    selector().setGameLanguage("");
    // Switched off, the selector ignores even a language on its list. The count of 2 below is the
    // change to Spanish and the one back to English; the two refused calls add nothing.
    selector().languageSelectionEnabled = false;
    selector().setGameLanguage("Spanish");
    EXPECT_EQ(selector().currentLanguage, "English");
    EXPECT_EQ(changes, 2);
}

// Pins down how long a missing file is remembered. Once a lookup has found no file, providing the
// file is not enough, and neither is a language change; a new manager of the domain is what makes
// lookups read it.
TEST_F(LocalizationDomainsTest, AMissingFileAnswersKeysUntilAManagerIsCreatedAgain) {
    scene();
    // This first lookup is the one that finds the file missing and sets the flag checked next.
    // Making it later, after the file is provided, would test something else.
    EXPECT_EQ(skillsLocalizationManager::GetLocalizedValue("Jump"), "Jump");
    EXPECT_TRUE(skillsLocalizationManager::table.languageFileNotFound);

    ContentFiles::provide("./Localization/skills.csv", "\"Key\",\"English\",\"Spanish\"\nJump,Jump,Saltar\n");
    // Writes the field directly, so no reload happens yet; the explicit update below does that
    // part of setGameLanguage separately.
    selector().currentLanguage = "Spanish";
    EXPECT_EQ(skillsLocalizationManager::GetLocalizedValue("Jump"), "Jump");
    // A language change reloads the domain, but the lazy lookup stays with its first finding.
    selector().updateLocalizationFile();
    EXPECT_EQ(skillsLocalizationManager::GetLocalizedValue("Jump"), "Jump");

    // The new manager clears the earlier finding. The selector's language is still Spanish, so the
    // lookup answers "Saltar" without another language change.
    make<skillsLocalizationManager>([](skillsLocalizationManager& manager) { manager.fileName = "skills"; });
    EXPECT_EQ(skillsLocalizationManager::GetLocalizedValue("Jump"), "Saltar");
}

// The UI table exists and has a Spanish text for "Play", so answering "Play" after the change
// shows that the file was not used.
TEST_F(LocalizationDomainsTest, AManagerWithLocalizationOffAnswersKeysAndIsNotReloaded) {
    scene();
    // Both managers of the domain must be off: the one already in the scene, which would otherwise
    // take part in the language change, and the new one, which sets up the shared table.
    findComponent<UIElementsLocalizationManager>()->localizationEnabled = false;
    make<UIElementsLocalizationManager>([](UIElementsLocalizationManager& manager) {
        manager.fileName = "ui";
        manager.localizationEnabled = false;
    });
    selector().setGameLanguage("Spanish");
    EXPECT_EQ(UIElementsLocalizationManager::GetLocalizedValue("Play"), "Play");
    // Neither the language change nor the lookup just made has initialized the table.
    EXPECT_FALSE(UIElementsLocalizationManager::table.localizationInitialized);
}

// Contrasts three sources of an element's text: a key settled from its first text, an empty key
// left empty by checkEmptyKey: false, and a list of its own with one entry per language.
TEST_F(LocalizationDomainsTest, AnElementSettlesItsKeyOnceOrTakesItsOwnTexts) {
    // "Own" and "Door" carry their Spanish texts themselves and have no English entry, which the
    // second half of the test relies on. For the door, textContent becomes the device's name and
    // extraTextContent its action.
    scene(R"(
  Title: {Label: {text: Play}, Velmora::Localization::languageCheckerUIElement: {checkEmptyKey: false}}
  Own:
    Label: {text: Hello}
    Velmora::Localization::languageCheckerUIElement:
      useLanguageLocalizationManager: false
      UIElementLanguageInfoList: [{language: Spanish, textContent: Hola}]
  Door:
    deviceStringAction: {currentDeviceAction: Open, deviceName: Door}
    languageElementDeviceChecker:
      mainDeviceStringAction: Door
      UIElementLanguageInfoList: [{language: Spanish, textContent: Puerta, extraTextContent: Abrir}]
)");
    selector().setGameLanguage("Spanish");
    // With no key and no settling, the table answers the empty key.
    EXPECT_EQ(shown("Title"), "");
    EXPECT_EQ(shown("Own"), "Hola");
    // A reference to the live component, so the checks after the next language change read its
    // state at that time.
    const deviceStringAction& door = *findObject("Door")->getComponent<deviceStringAction>();
    EXPECT_EQ(door.deviceName, "Puerta");
    EXPECT_EQ(door.currentDeviceAction, "Abrir");
    // The action is kept in two fields, and both must follow the language.
    EXPECT_EQ(door.deviceAction, "Abrir");

    // An element without an entry for the language keeps its text; the settled key stays "Play".
    selector().setGameLanguage("English");
    EXPECT_EQ(shown("Own"), "Hola");
    EXPECT_EQ(door.deviceName, "Puerta");
    EXPECT_EQ(shown("Play Button"), "Play");
    // The label has shown "Jugar" in between, and the key has not been replaced by it.
    EXPECT_EQ(findObject("Play Button")->getComponent<languageCheckerUIElement>()->localizationKey, "Play");
}

// The six managers share their lookup behaviour but must not share a table. Six different Spanish
// words for one key make a mix-up visible: a common table would answer the same word six times.
TEST_F(LocalizationDomainsTest, EachDomainKeepsATableOfItsOwn) {
    // One key, "Use", in a file of each domain, translated differently in each.
    const std::pair<const char*, const char*> files[] = {{"devices", "Usar"},     {"items", "Consumir"},
                                                         {"missions", "Cumplir"}, {"clicks", "Pulsar"},
                                                         {"skills", "Aprender"},  {"ui", "Utilizar"}};
    // The files must be there before the first lookup, since a domain that finds its file missing
    // goes on answering keys.
    for (const auto& [name, text] : files)
        ContentFiles::provide(fmt::format("./Localization/{}.csv", name),
                              fmt::format("\"Key\",\"English\",\"Spanish\"\nUse,Use,{}\n", text));
    spawnFromText(R"(
objects:
  Languages: {gameLanguageSelector: {languageNameList: [English, Spanish]}}
  Devices: {Velmora::Localization::interactionObjectsLocalizationManager: {fileName: devices}}
  Items: {Velmora::Localization::inventoryLocalizationManager: {fileName: items}}
  Missions: {Velmora::Localization::missionLocalizationManager: {fileName: missions}}
  Clicks: {Velmora::Localization::pointAndClickLocalizationManager: {fileName: clicks}}
  Skills: {Velmora::Localization::skillsLocalizationManager: {fileName: skills}}
  UI Texts: {Velmora::Localization::UIElementsLocalizationManager: {fileName: ui}}
)");
    // Asks all six domains anew on each call, so the same list can be compared before and after
    // the change. The order of the calls is the order of the words expected below.
    const auto translations = [] {
        return List<std::string>{interactionObjectsLocalizationManager::GetLocalizedValue("Use"),
                                 inventoryLocalizationManager::GetLocalizedValue("Use"),
                                 missionLocalizationManager::GetLocalizedValue("Use"),
                                 pointAndClickLocalizationManager::GetLocalizedValue("Use"),
                                 skillsLocalizationManager::GetLocalizedValue("Use"),
                                 UIElementsLocalizationManager::GetLocalizedValue("Use")};
    };
    EXPECT_EQ(translations(), (List<std::string>{"Use", "Use", "Use", "Use", "Use", "Use"}));
    // The change reloads every domain, and what each re-shows has nothing to do in a scene without it.
    selector().setGameLanguage("Spanish");
    EXPECT_EQ(translations(), (List<std::string>{"Usar", "Consumir", "Cumplir", "Pulsar", "Aprender", "Utilizar"}));
}

// Takes the translation as far as an inventory slot: the language change makes the inventory fill
// its icon element again, with the name passed through the items table and the amount as a plain
// number.
TEST_F(LocalizationDomainsTest, ALanguageChangeRenamesTheInventorysSlots) {
    ContentFiles::provide("./Localization/items.csv", "\"Key\",\"English\",\"Spanish\"\nMedkit,Medkit,Botiquin\n");
    spawnFromText(R"(
objects:
  Languages: {gameLanguageSelector: {languageNameList: [English, Spanish]}}
  Items: {Velmora::Localization::inventoryLocalizationManager: {fileName: items}}
  Slot:
    inventoryMenuIconElement: {iconName: Name, amount: Amount}
    children:
      Name: {Label: {}}
      Amount: {Label: {}}
  Hero: {inventoryManager: {checkDurabilityOnObjectEnabled: false, menuIconElementList: [/Slot]}}
)");
    // The stack goes into the list directly, and no frame is run, so it is the language change
    // below that writes the slot's labels. Keeping the shared pointer lets the test check
    // afterwards that the stored name, which is also the key, is untouched.
    const Shared<inventoryInfo> medkits = makeShared<inventoryInfo>();
    medkits->Name = "Medkit";
    medkits->amount = 2;
    findComponent<inventoryManager>()->inventoryList.add(medkits);
    selector().setGameLanguage("Spanish");
    EXPECT_EQ(shown("Slot/Name"), "Botiquin");
    EXPECT_EQ(shown("Slot/Amount"), "2");
    EXPECT_EQ(medkits->Name, "Medkit") << "only what is shown is translated";
}

// Reads the real localization scene and tables instead of provided ones, so it depends on their
// having "Lever" and "Pull" with these translations. Each manager made further down takes over the
// table of the interaction domain from the one before.
TEST_F(LocalizationDomainsTest, TheShippedTablesSpeakEnglishAndSpanish) {
    spawnFromText("objects:\n  Localization: {from: framework/Localization/localization.yaml}\n");
    EXPECT_EQ(interactionObjectsLocalizationManager::GetLocalizedValue("Lever"), "Lever");
    selector().setGameLanguage("Spanish");
    EXPECT_EQ(interactionObjectsLocalizationManager::GetLocalizedValue("Lever"), "Palanca");
    EXPECT_EQ(interactionObjectsLocalizationManager::GetLocalizedValue("Pull"), "Tirar");

    // As a packed resource, as on a touch screen, the table is found by its name alone.
    make<interactionObjectsLocalizationManager>([](interactionObjectsLocalizationManager& manager) {
        manager.fileName = "interactionObjects";
        manager.useResourcesPath = true;
    });
    // The path has neither the Localization folder nor the .csv ending that the provided files
    // need.
    EXPECT_EQ(interactionObjectsLocalizationManager::table.filePath(), "interactionObjects");
    // Spanish is still the selector's language, so the new manager's table is read in it at once.
    EXPECT_EQ(interactionObjectsLocalizationManager::GetLocalizedValue("Lever"), "Palanca");
    // A resource that is not there leaves the keys, and an empty file is an empty table, reported as nothing.
    make<interactionObjectsLocalizationManager>([](interactionObjectsLocalizationManager& manager) {
        manager.fileName = "noSuchTable";
        manager.useResourcesPath = true;
    });
    // "Lever" and not "Palanca": nothing of the table loaded before is left over.
    EXPECT_EQ(interactionObjectsLocalizationManager::GetLocalizedValue("Lever"), "Lever");
    ContentFiles::provide("./Localization/empty.csv", "");
    make<interactionObjectsLocalizationManager>(
        [](interactionObjectsLocalizationManager& manager) { manager.fileName = "empty"; });
    EXPECT_EQ(interactionObjectsLocalizationManager::GetLocalizedValue("Lever"), "Lever");
    // The two flags tell reading from finding: the empty file counts as loaded, but there was no
    // header in which to find the language.
    EXPECT_TRUE(interactionObjectsLocalizationManager::table.localizationInitialized);
    EXPECT_FALSE(interactionObjectsLocalizationManager::table.languageLocated);
}

/// The system-language check, 0.4 s after the start; the device's language comes from the locale settings.
class SystemLanguageTest : public EngineTest {
protected:
    // Fixes the locale to Spanish whatever the machine uses. LC_ALL and LC_MESSAGES are removed
    // because they take precedence over LANG, which the tests vary. The old values are copied into
    // strings first, since the pointers from getenv may not survive a change to the environment.
    SystemLanguageTest() {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* value = std::getenv(variable)) saved.emplace_back(variable, value);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "es_ES.UTF-8", 1);
    }
    // The environment belongs to the whole process, so it is put back for the tests that follow.
    // Everything is unset before the saved values return; a variable that was not set before is
    // thus absent again and not left at a test's value.
    ~SystemLanguageTest() override {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(variable);
        for (const auto& [variable, value] : saved) setenv(variable.c_str(), value.c_str(), 1);
    }

    // Makes a selector and listens to its start-up event. Connecting after the creation is early
    // enough, because the check waits 0.4 s. A further call puts the new selector's connection in
    // place of the old one, while the names heard go on in the same list.
    gameLanguageSelector& selector(bool enabled = true) {
        gameLanguageSelector& made = make<gameLanguageSelector>([&](gameLanguageSelector& selector) {
            selector.checkSystemLanguageOnStart = enabled;
            selector.updateUIDropDownOnLanguageOnStart = true;
            selector.showDebugPrint = true;
            selector.languageNameList = {"English", "Spanish"};
        });
        heard = made.eventOnLanguageCheckAtStart.connect([this](const std::string& name) { names.add(name); });
        return made;
    }

    // Name and value of the variables that were set before the test; those that were not have no
    // entry.
    std::vector<std::pair<std::string, std::string>> saved;
    List<std::string> names;
    // Declared after the list its callback writes to, so it is destroyed before that list.
    Connection heard;
};

// The region matters for Chinese, where TW and CN give different names, but not for Portuguese. An
// encoding such as ".UTF-8" or a modifier such as "@latin" does not change the result, and a
// locale that names no language gives "Unknown".
TEST_F(SystemLanguageTest, NamesTheDeviceLanguage) {
    const std::pair<const char*, const char*> locales[] = {{"es_ES.UTF-8", "Spanish"},
                                                           {"pt_BR", "Portuguese"},
                                                           {"zh_TW.UTF-8", "ChineseTraditional"},
                                                           {"zh_CN", "ChineseSimplified"},
                                                           {"sr_RS@latin", "SerboCroatian"},
                                                           {"C", "Unknown"},
                                                           {"", "Unknown"}};
    // The function is static and reads the environment on each call, so changing LANG is enough
    // and no selector is made.
    for (const auto& [locale, name] : locales) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(gameLanguageSelector::getSystemLanguageName(), name) << locale;
    }
}

// Brackets the delay of 0.4 s: nothing has fired at 0.35 s, and the event has come at 0.45 s. One
// more second shows that it does not repeat.
TEST_F(SystemLanguageTest, FiresTheSystemLanguageOnceAfterTheDelay) {
    selector();
    run(0.35s);
    EXPECT_TRUE(names.empty());
    run(0.1s);
    EXPECT_EQ(names, List<std::string>{"Spanish"});
    EXPECT_EQ(timesLogged("language found on list, setting Spanish"), 1);
    run(1s);
    EXPECT_EQ(names.size(), 1);
}

// Three selectors in turn, each silent for a reason of its own: a language was already chosen, the
// device speaks the current language, or the check is switched off.
TEST_F(SystemLanguageTest, AChoiceBeforeTheDelayOrTheSameLanguageFiresNothing) {
    selector().setGameLanguage("French");
    run(0.5s);
    EXPECT_TRUE(names.empty());

    // "en_GB" is named English, which is the language a new selector starts with, so there is no
    // change to announce.
    setenv("LANG", "en_GB.UTF-8", 1);
    selector();
    run(0.5s);
    EXPECT_TRUE(names.empty());

    // The device now speaks French, which differs from the starting language, so it is the switch
    // that keeps this selector silent.
    selector(false);
    setenv("LANG", "fr_FR", 1);
    run(0.5s);
    EXPECT_TRUE(names.empty());
}

// Follows the language list into a drop-down, and the start-up check into the choice made there.
TEST_F(SystemLanguageTest, TheDropDownOffersTheListAndTheCheckChoosesTheDevicesLanguageInIt) {
    gameLanguageSelector& made = selector();
    Dropdown& chooser = make<Dropdown>();
    // An option that is not a language, to show that the update replaces the options instead of
    // adding to them.
    chooser.options = {"Klingon"};
    made.languageDropDown = chooser;
    made.addLanguage("French");
    made.updateLanguageDropDown();
    EXPECT_EQ(chooser.options, (List<std::string>{"English", "Spanish", "French"}));
    EXPECT_EQ(chooser.value(), 0);
    List<int> chosen;
    const Connection changes = chooser.onChanged.connect([&](int index) { chosen.add(index); });
    run(0.5s);
    // Spanish is at index 1 of English, Spanish, French.
    EXPECT_EQ(chooser.value(), 1);
    EXPECT_EQ(chosen, List<int>{1}) << "as if the player had chosen it";

    // The first selector has already fired and stays quiet. The second one finds German, which
    // neither its list nor the drop-down offers, so the choice stays at index 1.
    setenv("LANG", "de_DE", 1);
    gameLanguageSelector& other = selector();
    other.languageDropDown = chooser;
    run(0.5s);
    EXPECT_EQ(chooser.value(), 1) << "a language that is not offered leaves the drop-down alone";
    EXPECT_EQ(names, (List<std::string>{"Spanish", "German"})) << "the event fires all the same";
}

}  // namespace
}  // namespace Velmora::Localization
