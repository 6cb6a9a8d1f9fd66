/*
 * Steps through the task list, one task at a time. Update looks for an error, moves on when the
 * current task is done, then enters the next one, whose coroutine runs on by itself while later
 * updates watch its processStep.
 */
#include "shell/page/base_task_scheduler.h"

#include <algorithm>

namespace ostrel {

using enum BaseTaskObject::ProcessStep;

void BaseTaskScheduler::Process(ErrorCallback onError) {
  Clear();
  status = STATUS_PROCESSING;
  Excute(std::move(onError));
}

void BaseTaskScheduler::Excute(ErrorCallback onError) {
  Init();
  callback = std::move(onError);
}

void BaseTaskScheduler::Update() {
  if (status != STATUS_PROCESSING) return;
  if (const TaskPtr failed = HasTaskError()) return Error(*failed);

  // The index starts at -1, so the first update makes it 0; with two tasks it then goes to 1 and
  // 2.
  if (!_currentTask) {
    ++_currentTaskIndex;
  } else if (_currentTask->processStep == PROCESS_STEP_DONE) {
    CallBackTaskDone(*_currentTask);
    ++_currentTaskIndex;
  }
  // An empty list counts as finished, so it ends on the first update. Tasks appended in
  // CallBackTaskDone still get their turn.
  if (IsAllTaskFinish()) return Finish();

  // The local copy keeps the task alive if entering it clears the scheduler.
  const TaskPtr task = _currentTask = taskList.at(_currentTaskIndex);
  RunProcessList();
  if (task->processStep == PROCESS_STEP_PROCESS_UPDATE) task->Update();
}

void BaseTaskScheduler::Clear() {
  status = STATUS_NONE;
  _currentTask = nullptr;
  _currentTaskIndex = -1;
  _isStalled = false;
  taskList.clear();
}

void BaseTaskScheduler::Error(BaseTaskObject& task) {
  status = STATUS_ERROR;
  if (callback) callback(task);
}

bool BaseTaskScheduler::IsAllTaskFinish() const {
  return std::ranges::all_of(
      taskList, [](const TaskPtr& task) { return task->processStep == PROCESS_STEP_DONE; });
}

BaseTaskScheduler::TaskPtr BaseTaskScheduler::HasTaskError() const {
  return _currentTask && _currentTask->processStep == PROCESS_STEP_ERROR ? _currentTask : nullptr;
}

void BaseTaskScheduler::RunProcessList() {
  if (!_currentTask || _currentTask->processStep != PROCESS_STEP_NONE) return;
  // Set before the call, because Enter may finish at once and its DONE would be overwritten.
  _currentTask->processStep = PROCESS_STEP_ENTER;
  Enter(_currentTask);
}

Task<> BaseTaskScheduler::Enter(TaskPtr task) {
  try {
    co_await task->Enter();
  } catch (...) {
    // A task from a list since cleared may fail late, and must not stall the new one.
    if (task == _currentTask && task->processStep != PROCESS_STEP_DONE) _isStalled = true;
    throw;
  }
}

}  // namespace ostrel
