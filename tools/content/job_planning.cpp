/*
 * Gives each registered builder a BuilderPlan, through which it finds its sources and adds jobs to
 * one shared list. Each job gets a key hashed from the builder, its code's fingerprint, the source
 * and the variant, so a change in one of them gives a new key. A builder whose folder is absent
 * from the sources is skipped.
 */
#include "tools/content/job_planning.h"

#include <algorithm>

#include <fmt/format.h>

#include "service/core/crypto_util.h"
#include "tools/content/code_fingerprint.h"
#include "tools/content/source_tree.h"

namespace ostrel::content {
namespace {

// The formats that every builder's products pass through.
constexpr const char* kBundleFormatCode = "src/engine/asset/bundle_format.cpp";
constexpr const char* kStoredFormCode = "src/service/resources/bundle_scramble.h";

bool OwnsFolderOf(const Builder& builder, std::string_view path) {
  // The slash keeps a folder content/ui from claiming content/uikit/a.xml.
  return !builder.folder.empty() && path.starts_with(builder.folder + '/');
}

// A builder without a folder gets what no other builder's folder holds. A path with an underscore
// right after a slash is a source of no builder.
bool IsSourceOf(const Builder& builder, std::string_view path) {
  const bool isSharedPart = path.find("/_") != std::string_view::npos;
  if (isSharedPart) return false;
  if (!builder.folder.empty()) return OwnsFolderOf(builder, path);
  return std::ranges::none_of(RegisteredBuilders(),
                              [&](const Builder& other) { return OwnsFolderOf(other, path); });
}

class BuilderPlan : public Plan {
 public:
  BuilderPlan(const Builder& builder, std::string fingerprint, const SourceTree& sources,
              std::vector<PlannedJob>& jobs)
      : _builder(builder), _fingerprint(std::move(fingerprint)), _sources(sources), _jobs(jobs) {}

  std::vector<std::string> Find(std::string_view suffix) const override {
    std::vector<std::string> found;
    for (const std::string& path : _sources.Paths()) {
      if (path.ends_with(suffix) && IsSourceOf(_builder, path)) found.push_back(path);
    }
    return found;
  }

  // Reads made while planning are not recorded: what they bring must be in the variant, unless it
  // comes from the source, to count in the key.
  std::string_view Read(const std::string& path) const override { return _sources.Read(path); }
  bool Exists(const std::string& path) const override { return _sources.Exists(path); }

  void Add(std::string source, std::string variant, Work work) override {
    // The key is made first because source is moved away below.
    std::string key =
        CryptoUtil::Sha1(fmt::format("{}\n{}\n{}\n{}\n{}\n{}", _builder.name, _builder.version,
                                     _fingerprint, source, _sources.HashOf(source), variant));
    _jobs.push_back({std::move(source), std::move(key), std::move(work)});
  }

 private:
  const Builder& _builder;
  std::string _fingerprint;
  const SourceTree& _sources;
  std::vector<PlannedJob>& _jobs;
};

}  // namespace

std::vector<PlannedJob> PlanJobs(const SourceTree& sources, const std::filesystem::path& codeRoot) {
  std::vector<PlannedJob> jobs;
  for (const RegisteredBuilder& builder : RegisteredBuilders()) {
    const bool lacksItsFolder = !builder.folder.empty() && sources.HashOf(builder.folder).empty();
    if (lacksItsFolder) continue;
    BuilderPlan plan(
        builder, CodeFingerprint(codeRoot, {builder.codeFile, kBundleFormatCode, kStoredFormCode}),
        sources, jobs);
    builder.plan(plan);
  }
  return jobs;
}

}  // namespace ostrel::content
