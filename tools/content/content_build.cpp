/*
 * Runs the build in stages: plan and run the jobs, apply the delivery rules, link the products,
 * then fill the output folder. No job runs when the output already stems from the same program and
 * sources. Errors from the jobs or the linking end the build before the output is filled.
 */
#include "tools/content/content_build.h"

#include <fmt/format.h>

#include "tools/content/build_cache.h"
#include "tools/content/code_fingerprint.h"
#include "tools/content/delivery_rules.h"
#include "tools/content/output_folder.h"
#include "tools/content/output_listing.h"
#include "tools/content/product_linking.h"
#include "tools/content/source_tree.h"

namespace ostrel::content {
namespace {

BuildReport Build(const BuildOptions& options) {
  OutputFolder output(options.output);
  const SourceTree sources(options.sources);
  const std::string inputs =
      fmt::format("{} {} {}", ProgramIdentity(), sources.HashOf("content"), sources.HashOf("src"));
  if (output.IsBuiltFrom(inputs)) return {};

  const BuildCache cache(options.cache);
  auto [products, errors, jobsRun] =
      RunJobs(PlanJobs(sources, options.code), sources, cache, options.threads, options.progress);
  if (!errors.empty()) return {errors, jobsRun};

  ApplyDeliveryRules(sources, products);
  const AssetBundleManifest::Graph graph = LinkProducts(products, errors);
  if (!errors.empty()) return {errors, jobsRun};

  output.Fill(ListOutput(products, graph, cache), cache, inputs);
  cache.Prune();
  return {.jobsRun = jobsRun};
}

}  // namespace

// Only a ContentError becomes part of the report; other exceptions pass on to the caller.
BuildReport BuildContent(const BuildOptions& options) {
  try {
    return Build(options);
  } catch (const ContentError& error) {
    return {.errors = {error.what()}};
  }
}

}  // namespace ostrel::content
