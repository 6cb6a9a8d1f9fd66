// Runs a list of tasks one after another, a step per frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/page/base_task_object.h"

namespace ostrel {

class BaseTaskScheduler : public Object {
 public:
  enum class Status { STATUS_NONE, STATUS_PROCESSING, STATUS_ERROR, STATUS_DONE };
  using enum Status;
  using TaskPtr = std::shared_ptr<BaseTaskObject>;
  using ErrorCallback = std::function<void(BaseTaskObject& failedTask)>;

  // Starts with new tasks from `Init`. The owner then calls `Update` once a frame.
  void Process(ErrorCallback onError = {});
  // Adds the tasks of `Init` to those that are there, and leaves the status alone.
  void Excute(ErrorCallback onError = {});
  void Update();
  // Makes the scheduler ready to be processed again.
  void Clear();
  virtual void Finish() { status = STATUS_DONE; }
  void Error(BaseTaskObject& task);

  bool IsFinished() const { return status == STATUS_DONE; }
  bool IsError() const { return status == STATUS_ERROR; }
  // The current task was cancelled, or threw, before it was done, so the list will never finish.
  bool IsStalled() const { return _isStalled; }
  bool IsAllTaskFinish() const;
  TaskPtr HasTaskError() const;
  const std::vector<TaskPtr>& GetTaskList() const { return taskList; }
  const TaskPtr& GetCurrentTask() const { return _currentTask; }

  Status status = STATUS_NONE;

 protected:
  // Appends the tasks to `taskList`.
  virtual void Init() = 0;
  virtual void CallBackTaskDone(BaseTaskObject&) {}

  std::vector<TaskPtr> taskList;

 private:
  void RunProcessList();
  Task<> Enter(TaskPtr task);

  ErrorCallback callback;
  TaskPtr _currentTask;
  int _currentTaskIndex = -1;
  bool _isStalled = false;
};

class EmptyTaskScheduler : public BaseTaskScheduler {
  void Init() override {}
};

}  // namespace ostrel
