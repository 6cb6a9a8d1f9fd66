#include "engine/core/worker.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/completion_source.h"
#include "engine/core/engine.h"
#include "engine/core/scoped.h"
#include "engine/core/time.h"

namespace ostrel {
namespace {

constexpr std::size_t kMaxWorkers = 4;

struct Job {
  std::function<void()> work;
  CompletionSource<> done;
  std::exception_ptr error;
  bool hasRun = false;
};

class WorkerSystem : public System {
 public:
  ~WorkerSystem() override { StopThreads(); }

  Task<> Add(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    Job& job = *_jobs.emplace_back(std::make_unique<Job>(Job{std::move(work)}));
    _queue.push_back(&job);
    if (_threads.size() < std::min(kMaxWorkers, _jobs.size())) {
      _threads.emplace_back([this] { Work(); });
    }
    _changed.notify_all();
    return job.done.GetTask();
  }

  void OnFrame(FramePhase phase) override {
    if (phase != FramePhase::Waits || _jobs.empty()) return;
    TakeFinished();
    const ScopeExit clear([this] { _finished.clear(); });
    for (const auto& job : _finished) {
      job->error ? job->done.SetError(job->error) : job->done.SetResult();
    }
  }

  void OnShutdown() override { StopThreads(); }

  bool IsStopping() {
    const std::scoped_lock lock(_mutex);
    return _isStopping;
  }

  bool IsOnMainThread() const { return std::this_thread::get_id() == _mainThread; }

 private:
  // Jobs are freed by the main thread, and with them whatever they captured. The list keeps its
  // room from one frame to the next.
  void TakeFinished() {
    std::unique_lock lock(_mutex);
    if (Time::IsVirtual()) {
      _changed.wait(lock, [this] { return std::ranges::all_of(_jobs, &Job::hasRun); });
    }
    for (auto& job : _jobs) {
      if (job->hasRun) _finished.push_back(std::move(job));
    }
    std::erase(_jobs, nullptr);
  }

  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      _changed.wait(lock, [this] { return _isStopping || !_queue.empty(); });
      if (_queue.empty()) return;
      Job& job = *_queue.front();
      _queue.pop_front();
      lock.unlock();
      try {
        job.work();
      } catch (...) {
        job.error = std::current_exception();
      }
      lock.lock();
      job.hasRun = true;
      _changed.notify_all();
    }
  }

  // What is queued still runs: it may be a write that the player relies on.
  void StopThreads() {
    {
      const std::scoped_lock lock(_mutex);
      _isStopping = true;
    }
    _changed.notify_all();
    _threads.clear();
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<std::unique_ptr<Job>> _jobs;
  std::vector<std::unique_ptr<Job>> _finished;
  std::deque<Job*> _queue;
  std::vector<std::jthread> _threads;
  bool _isStopping = false;
  const std::thread::id _mainThread = std::this_thread::get_id();
};

}  // namespace

Task<> detail::RunOnWorker(std::function<void()> work) {
  return GetSystem<WorkerSystem>().Add(std::move(work));
}

void detail::Dispose(std::function<void()> drop) {
  // Its task is dropped: nothing waits for it but, on the virtual clock, the next frame. What a
  // worker drops is already off the main thread.
  WorkerSystem* workers = FindSystem<WorkerSystem>();
  if (workers && workers->IsOnMainThread() && !workers->IsStopping()) {
    workers->Add(std::move(drop));
  } else {
    drop();
  }
}

}  // namespace ostrel
