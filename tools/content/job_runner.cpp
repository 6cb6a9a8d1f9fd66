/*
 * Runs the planned jobs on several threads and gathers their products and errors in the order of
 * the jobs. RunJob asks the cache and hands it a function that does the work through a
 * RecordingJob, which notes each path read and stores each product made. Threads draw job numbers
 * from one atomic counter and each outcome has a slot of its own, so only the progress needs the
 * mutex.
 */
#include "tools/content/job_runner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "tools/content/build_cache.h"
#include "tools/content/source_tree.h"

namespace ostrel::content {
namespace {

// Notes what a job reads and stores what it makes.
class RecordingJob : public Job {
 public:
  RecordingJob(const SourceTree& sources, const BuildCache& cache)
      : _sources(sources), _cache(cache) {}

  std::string_view Read(const std::string& path) override {
    NoteInput(path);
    return _sources.Read(path);
  }

  bool Exists(const std::string& path) override {
    // Asking after a missing file counts as an input too, since the answer can shape the product.
    NoteInput(path);
    return _sources.Exists(path);
  }

  void AddBundle(Bundle bundle) override {
    _record.products.push_back(StoreBundle(_cache, std::move(bundle)));
  }

  void AddRawFile(std::string name, ByteView bytes, Delivery delivery) override {
    AddFile(ProductKind::kRawFile, std::move(name), bytes).delivery = delivery;
  }

  void AddServedFile(std::string path, ByteView bytes) override {
    AddFile(ProductKind::kServedFile, std::move(path), bytes);
  }

  void AddShippedFile(std::string path, ByteView bytes) override {
    AddFile(ProductKind::kShippedFile, std::move(path), bytes);
  }

  const JobRecord& Record() const { return _record; }

 private:
  void NoteInput(const std::string& path) {
    if (_inputs.insert(path).second) _record.inputs.push_back({path, _sources.HashOf(path)});
  }

  Product& AddFile(ProductKind kind, std::string name, ByteView bytes) {
    return _record.products.emplace_back(StoreFile(_cache, kind, std::move(name), bytes));
  }

  const SourceTree& _sources;
  const BuildCache& _cache;
  std::set<std::string> _inputs;
  JobRecord _record;
};

struct Outcome {
  std::vector<Product> products;
  std::string error;
  bool hasRun = false;
};

Outcome RunJob(const PlannedJob& job, const SourceTree& sources, const BuildCache& cache) {
  Outcome outcome;
  const auto run = [&] {
    // Set before the work, so that a job that fails still counts as run.
    outcome.hasRun = true;
    RecordingJob recording(sources, cache);
    job.work(recording);
    return recording.Record();
  };
  try {
    outcome.products = cache.FindOrRun(job.key, sources, run).products;
    // Set here for found and fresh products alike; ApplyDeliveryRules matches its patterns against
    // it.
    for (Product& product : outcome.products) product.source = job.source;
  } catch (const ContentError& error) {
    outcome.error = error.what();
  } catch (const std::exception& error) {
    // Other exceptions carry no place, so the first line of the job's source stands for it.
    outcome.error = ContentError(job.source, 1, error.what()).what();
  }
  return outcome;
}

JobResults Collect(std::vector<Outcome> outcomes) {
  JobResults results;
  for (Outcome& outcome : outcomes) {
    std::ranges::move(outcome.products, std::back_inserter(results.products));
    results.jobsRun += outcome.hasRun;
    // A fault in a shared part fails every job that uses it, in the same words.
    if (!outcome.error.empty() && std::ranges::count(results.errors, outcome.error) == 0) {
      results.errors.push_back(std::move(outcome.error));
    }
  }
  return results;
}

}  // namespace

JobResults RunJobs(const std::vector<PlannedJob>& jobs, const SourceTree& sources,
                   const BuildCache& cache, unsigned threads, const JobProgress& progress) {
  std::vector<Outcome> outcomes(jobs.size());
  std::atomic<std::size_t> next = 0;
  std::size_t finished = 0;
  std::mutex progressMutex;
  const auto work = [&] {
    // next++ gives out each index once, whichever thread asks; past the end every thread leaves.
    for (std::size_t index = next++; index < jobs.size(); index = next++) {
      outcomes[index] = RunJob(jobs[index], sources, cache);
      const std::scoped_lock lock(progressMutex);
      ++finished;
      // A job answered by the cache raises the count without a call.
      if (outcomes[index].hasRun && progress) progress(finished, jobs.size());
    }
  };
  {
    // The threads join at the end of this scope, before Collect moves the outcomes away.
    std::vector<std::jthread> others;
    // Counts from 1 because the calling thread works too, so 0 and 1 both mean no others.
    for (unsigned count = 1; count < threads; ++count) others.emplace_back(work);
    work();
  }
  return Collect(std::move(outcomes));
}

}  // namespace ostrel::content
