#pragma once

#include "framework/Framework.h"

namespace engine {
class Picture;
class Slider;
class Widget;
}  // namespace engine

namespace Velmora {

class inventoryManager;

/// The category bar of the inventory menu. Its buttons show the slots of one category, or with the combine toggle of
/// several; while the bar is open the slot list takes the place and size of one reference rectangle, and of another
/// when it closes, which also brings every slot back.
class playerInventoryCategoriesListManager : public engine::Component {
public:
    /// One category of the bar.
    struct categoryInfo {
        std::string Name;  ///< The `categoryName` of the objects that it shows, compared exactly.
        Ref<engine::Picture> categoryButtonIcon;
        Ref<SceneObject> categoryLowerIcon;  ///< The selected mark.
        bool categorySelected = false;
    };

    Color categorySelectedIconColor = Color::white;
    Color categorUnSelectedIconColor = Color::white;
    List<categoryInfo> categoryInfoList;
    bool categoryListPanelActive = false;
    bool selectingMultipleCategories = false;
    List<std::string> categoriesStringList;  ///< The categories selected while several may be.
    CallbackList<> eventOnCategoriesPanelOpened;
    CallbackList<> eventOnCategoriesPanelClosed;
    Ref<SceneObject> categoryListPanel;
    Ref<engine::Widget> inventoryListPanel;  ///< The slot list.
    Ref<engine::Widget> inventoryListPanelScaleOnCategoryOpened;  ///< Only its place and size are read.
    Ref<engine::Widget> inventoryListPanelScaleOnCategoryClosed;  ///< Only its place and size are read.
    Ref<inventoryManager> mainInventoryManager;
    Ref<engine::Slider> inventorySlotsScrollbar;
    Ref<engine::Picture> combineCategoriesIcon;  ///< The several-categories toggle.
    categoryInfo currentCategoryInfo;  ///< A copy of the category pressed last.

    /// The category buttons.
    void selectInventoryCategory(const std::string& categoryName);
    void enableOrDisableCategoryListPanel();
    void enableCategoryListPanel();
    void disableCategoryListPanel();
    void enableOrDisableSelectingMultipleCategories();
    /// Shows every slot that is not hidden from the menu.
    void enableAllCategories();
    void disableAllCategoriesIcons();
    /// Opens or closes the bar as `categoryListPanelActive` says.
    void updateInventoryListPanelPosition();
    /// Puts the slot list back at its top.
    void resetScroll();

protected:
    void onStart() override;

private:
    void selectSingleCategory(const std::string& categoryName);
    void toggleCategoryOfSeveral(const std::string& categoryName);
    /// Shows the slots of `categoryName`, or with `several` those of the selected categories.
    void showSlotsOfCategories(const std::string& categoryName, bool several);
    void markCategory(categoryInfo& category, bool selected) const;
    void addOnce(const std::string& categoryName);
    void hideSlotOptions();
    Routine resetScrollRoutine();

    RoutineHandle scrollCoroutine;
};

}  // namespace Velmora
