// What a builder is written against. A builder is one file that registers itself:
//
//   void PlanTexts(Plan& plan) {
//     for (const std::string& source : plan.Find(".txt")) {
//       plan.Add(source, [source](Job& job) {
//         job.AddBundle(SingleAssetBundle(BundlePathOf(source), "text",
//         ToBytes(job.Read(source))));
//       });
//     }
//   }
//   const BuilderRegistration kTexts({.name = "texts", .plan = PlanTexts});
//
// Paths are written from the project's root: "content/…" or "src/….xml". Jobs run in parallel, and
// only when their source, their variant, a file that they read or the builder's code (its file and
// whatever that includes) is new to the cache. So a job must depend on nothing else.
#pragma once

#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/json/record.h"

namespace ostrel::content {

// A fault in a source, shown as "file:line: message". Any other exception that leaves a job is
// shown at the first line of the job's source.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view file, int line, std::string_view message);
};

// How a bundle or raw file reaches the player besides being downloaded on demand. The
// "_delivery.txt" files add to what a builder sets, and dependencies follow their users.
struct Delivery {
  bool shipped = false;  // Installed with the client.
  bool initial = false;  // Part of the download at first launch.

  bool operator==(const Delivery&) const = default;
  void operator|=(Delivery other) { *this = {shipped || other.shipped, initial || other.initial}; }
  OSTREL_FIELDS(Delivery, shipped, initial)
};

struct BuiltAsset {
  std::string kind;
  std::string name;
  Bytes bytes;
};

// A place where a source names another asset, as "bundle/path" or "bundle/path#asset".
struct Reference {
  std::string address;
  std::string file;
  int line = 1;
  OSTREL_FIELDS(Reference, address, file, line)
};

struct Bundle {
  std::string path;
  std::vector<BuiltAsset> assets;
  // Each must exist, and its bundle becomes a dependency of this one.
  std::vector<Reference> references;
  Delivery delivery;
};

// One unit of work, as its function sees it.
class Job {
 public:
  virtual ~Job() = default;

  // The text stays valid for the whole build. Throws when there is no such source.
  virtual std::string_view Read(const std::string& path) = 0;
  virtual bool Exists(const std::string& path) = 0;

  virtual void AddBundle(Bundle bundle) = 0;
  // A sound or movie: in the catalogue like a bundle, but stored as it is.
  virtual void AddRawFile(std::string name, ByteView bytes, Delivery delivery = {}) = 0;
  // Plain files, by their path below the served or the shipped folder (see ContentLayout).
  virtual void AddServedFile(std::string path, ByteView bytes) = 0;
  virtual void AddShippedFile(std::string path, ByteView bytes) = 0;
};

// Where a builder lists its jobs. Planning runs at every build, so leave the real work to them.
class Plan {
 public:
  using Work = std::function<void(Job&)>;

  virtual ~Plan() = default;

  // This builder's sources that end in `suffix`, sorted. Files and folders whose names begin with
  // "_" are shared parts: they can be read but are not listed.
  virtual std::vector<std::string> Find(std::string_view suffix) const = 0;
  virtual std::string_view Read(const std::string& path) const = 0;
  virtual bool Exists(const std::string& path) const = 0;

  // `source` is a file, or a folder, which stands for all that it holds. Several jobs of one source
  // differ in `variant`, which must spell out whatever `work` took from other files while planning.
  virtual void Add(std::string source, std::string variant, Work work) = 0;
  void Add(std::string source, Work work) { Add(std::move(source), {}, std::move(work)); }
};

struct Builder {
  std::string name;
  // A folder such as "content/master" that is this builder's alone: it finds only the files there,
  // and builders without a folder find none of them.
  std::string folder;
  void (*plan)(Plan&);
  // Whatever shapes the products besides code and sources, such as the version of a library.
  std::string version;
};

struct BuilderRegistration {
  explicit BuilderRegistration(Builder builder,
                               std::source_location where = std::source_location::current());
};

struct RegisteredBuilder : Builder {
  std::string codeFile;
};

const std::vector<RegisteredBuilder>& RegisteredBuilders();

// "content/story/main_01.csv" gives "story/main_01".
std::string BundlePathOf(std::string_view source);

// A bundle of one asset, which is named after the last part of the path.
Bundle SingleAssetBundle(std::string path, std::string_view kind, Bytes bytes);

// The line, from 1, on which the character at `offset` stands.
int LineAt(std::string_view text, std::size_t offset);

}  // namespace ostrel::content
