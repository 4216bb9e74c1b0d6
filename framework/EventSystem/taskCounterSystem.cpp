/*
 * Moves one counter towards a target and fires a list on completion, or on undoing it. The public
 * increase, decrease and complete calls, and the marking of named tasks, all pass through
 * increaseMultipleTaskCounter, which holds the rules.
 */
#include "framework/EventSystem/taskCounterSystem.h"

#include <cstdlib>

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void taskCounterSystem::increaseMultipleTaskCounter(int newValue) {
    if (!taskCounterEnabled) return;
    const bool undoing = taskComplete && checkIfUndoTaskComplete && newValue < 0;
    if (taskComplete && !undoing) return;

    if (showDebugPrint) {
        if (newValue >= 1)
            Log::debug("Increasing Task Counter In {}", newValue);
        else
            Log::debug("Decreasing Task Counter In {}", std::abs(newValue));
    }
    // A decrease stops at zero: a counter of 1 lowered by 3 becomes 0.
    currentTaskCounter = std::max(0, currentTaskCounter + newValue);

    if (undoing) {
        // The counter can stand above the target, so a decrease need not undo completion: at 5 of
        // 3, lowering by 1 leaves 4.
        if (currentTaskCounter >= numberOfTasks) return;
        taskComplete = false;
        eventOnUndoTaskComplete();
        if (showDebugPrint) Log::debug("Undoing task Complete");
        return;
    }
    if (currentTaskCounter >= numberOfTasks) {
        taskComplete = true;
        eventOnTaskCounterComplete();
        if (showDebugPrint) Log::debug("Task Complete");
    }
}

void taskCounterSystem::increaseTaskCounter() {
    increaseMultipleTaskCounter(1);
}

void taskCounterSystem::decreaseTaskCounter() {
    increaseMultipleTaskCounter(-1);
}

void taskCounterSystem::decreaseMultipleTaskCounter(int newValue) {
    increaseMultipleTaskCounter(-newValue);
}

void taskCounterSystem::completeTaskCounter() {
    // Adds the whole target to the present count, so 2 of 5 becomes 7, which still completes.
    increaseMultipleTaskCounter(numberOfTasks);
}

void taskCounterSystem::markTask(const std::string& taskName, bool complete) {
    numberOfTasks = taskInfoList.count();
    if (numberOfTasks == 0) return;
    // Matches only a task whose state would change, so marking the same one twice counts once.
    taskInfo* task = taskInfoList.find([&](const taskInfo& candidate) {
        return candidate.taskComplete != complete && candidate.taskName == taskName;
    });
    if (!task) return;
    task->taskComplete = complete;
    increaseMultipleTaskCounter(complete ? 1 : -1);
}

void taskCounterSystem::addTaskCompleteState(const std::string& taskName) {
    markTask(taskName, true);
}

void taskCounterSystem::removeTaskCompleteState(const std::string& taskName) {
    markTask(taskName, false);
}

}  // namespace Velmora
