/*
 * Moves a task's step along; SimpleTask is done only if Run returns, so one that throws stays
 * unfinished.
 */
#include "shell/page/base_task_object.h"

namespace ostrel {

void BaseTaskObject::ProcessUpdate() {
  // A task that is already done must not go back to updating.
  if (processStep != PROCESS_STEP_DONE) processStep = PROCESS_STEP_PROCESS_UPDATE;
}

Task<> EmptyTaskObject::Enter() {
  processStep = PROCESS_STEP_DONE;
  return {};
}

Task<> SimpleTask::Enter() {
  co_await Run();
  processStep = PROCESS_STEP_DONE;
}

}  // namespace ostrel
