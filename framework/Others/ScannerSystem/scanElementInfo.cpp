#include "framework/Others/ScannerSystem/scanElementInfo.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Nrbf.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

namespace {

/// A database of scans is a few records; anything much larger is not one.
constexpr std::size_t dataBaseSizeLimit = std::size_t{1} << 20;

}  // namespace

std::string scanElementInfo::dataBasePath() {
    return Files::dataFolder().string() + dataBaseFile;
}

void scanElementInfo::scanObject() {
    dataObject.read = true;
    fireIfAuthored(useEventFunction, eventFunction);
}

List<scanElementInfo::elementInfo> scanElementInfo::getList() {
    List<elementInfo> stored;
    // Only a list of these records is taken; a file of anything else is logged and kept aside by the loader.
    Files::load(
        dataBasePath(), [&](std::string_view bytes) { stored = Nrbf::decode<List<elementInfo>>(bytes); },
        dataBaseSizeLimit);
    return stored;
}

void scanElementInfo::saveElement() {
    if (objectScanned) return;
    List<elementInfo> stored = getList();
    // The highest number + 1, not the count + 1: after a removal the count would hand out a number still in use, and
    // removing that record later would take the other one with it.
    int32_t highest = 0;
    for (const elementInfo& record : stored) highest = std::max(highest, record.id);
    dataObject.id = highest + 1;
    stored.add(dataObject);
    if (!Files::write(dataBasePath(), Nrbf::encode(stored))) {
        dataObject.id = 0;
        return;
    }
    objectScanned = true;
}

void scanElementInfo::removeELement() {
    // A record that was never stored has the number 0, which no stored record has.
    if (dataObject.id == 0) return;
    List<elementInfo> stored = getList();
    const int index = stored.indexWhere([&](const elementInfo& record) { return record.id == dataObject.id; });
    if (index < 0) return;
    stored.removeAt(index);
    objectScanned = false;
    dataObject.id = 0;
    saveList(stored);
}

void scanElementInfo::saveList(const List<elementInfo>& list) {
    Files::write(dataBasePath(), Nrbf::encode(list));
    readDataBase();
}

void scanElementInfo::readDataBase() {
    const List<elementInfo> stored = getList();
    if (!showDebugPrint) return;
    for (const elementInfo& record : stored) Log::info("{} {}", record.id, record.info);
}

}  // namespace Velmora
