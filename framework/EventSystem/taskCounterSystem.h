#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Counts completed tasks and fires a list when the count reaches the number of tasks; then it stays complete.
class taskCounterSystem : public engine::Component {
public:
    struct taskInfo {
        std::string taskName;
        bool taskComplete = false;
    };

    bool taskCounterEnabled = true;
    int numberOfTasks = 0;
    List<taskInfo> taskInfoList;  ///< Named tasks; when there are any, they set the number of tasks.
    int currentTaskCounter = 0;  ///< Never below 0.
    bool taskComplete = false;
    bool showDebugPrint = false;
    CallbackList<> eventOnTaskCounterComplete;
    /// A decrease that takes a complete counter below the number of tasks makes it incomplete again.
    bool checkIfUndoTaskComplete = false;
    CallbackList<> eventOnUndoTaskComplete;

    void increaseTaskCounter();
    void decreaseTaskCounter();
    void increaseMultipleTaskCounter(int newValue);
    void decreaseMultipleTaskCounter(int newValue);
    void completeTaskCounter();
    void addTaskCompleteState(const std::string& taskName);
    void removeTaskCompleteState(const std::string& taskName);

private:
    void markTask(const std::string& taskName, bool complete);
};

}  // namespace Velmora
