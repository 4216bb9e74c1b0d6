#pragma once

#include <string>

namespace Velmora::testing {

/// A quick-access bar of slots shown over the game and a place for it in the menu, as scene text: each slot of the bar
/// has a single part with its icon and its amount, a dual part with two icons, its key and a mark place.
inline const std::string quickAccessBarText = R"(
  In Menu: {}
  Over Game:
    children:
      Marker: {active: false}
      Bar:
        children:
          Template:
            Picture: {}
            inventoryQuickAccessSlotElement:
              mainQuickAccessSlotInfo: {slot: ., amountText: Single/Amount/Text, slotIcon: Single/Icon,
                                        rightSecondarySlotIcon: Dual/Right, leftSecondarySlotIcon: Dual/Left,
                                        iconNumberKeyText: Key, slotSelectedIconPosition: Mark Place,
                                        currentlySelectedIcon: Selected, backgroundImage: ., slotMainSingleContent: Single,
                                        slotMainDualContent: Dual, amountTextContent: Single/Amount}
            children:
              Key: {Label: {}}
              Mark Place: {position: [0, 40, 0]}
              Selected: {active: false}
              Single:
                children:
                  Icon: {RawPicture: {}}
                  Amount: {children: {Text: {Label: {}}}}
              Dual:
                active: false
                children:
                  Right: {RawPicture: {}}
                  Left: {RawPicture: {}}
)";

}  // namespace Velmora::testing
