// One step of loading a page, usually a request.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace ostrel {

struct BaseTaskContext {
  virtual ~BaseTaskContext() = default;
};

class BaseTaskObject : public Object {
 public:
  enum class ProcessStep {
    PROCESS_STEP_NONE,
    PROCESS_STEP_ENTER,
    PROCESS_STEP_PROCESS_UPDATE,
    PROCESS_STEP_ERROR,
    PROCESS_STEP_DONE,
  };
  using enum ProcessStep;

  // The task's work. It ends by setting PROCESS_STEP_DONE.
  virtual Task<> Enter() = 0;
  // Every frame from ProcessUpdate on.
  virtual void Update() {}
  void ProcessUpdate();

  ProcessStep processStep = PROCESS_STEP_NONE;

 protected:
  std::shared_ptr<BaseTaskContext> _taskContext;
};

class EmptyTaskObject : public BaseTaskObject {
 public:
  Task<> Enter() override;
};

// A task that is done when its `Run` returns.
class SimpleTask : public BaseTaskObject {
 public:
  Task<> Enter() final;

 protected:
  virtual Task<> Run() = 0;
};

// The same with the page's context, which the scheduler's `AddTask` fills in.
template <class TSceneContext>
class SceneTask : public SimpleTask {
 public:
  std::shared_ptr<TSceneContext> context;
};

// A task that only posts a request:
//
//   using TalkListTask = RequestTask<TalkListRequest>;
//   AddTask<TalkListTask>({.talkRoomId = GetSceneContext()->roomId});
template <class Request>
class RequestTask : public SimpleTask {
 public:
  using Body = typename Request::Body;

  explicit RequestTask(Body body = {}) { _request->requestBody = std::move(body); }

 private:
  Task<> Run() override { co_await _request->Post(); }

  std::shared_ptr<Request> _request = std::make_shared<Request>();
};

}  // namespace ostrel
