// The static news files are served as they are written.
#include "tools/content/builder.h"

namespace ostrel::content {
namespace {

void PlanNews(Plan& plan) {
  for (const std::string& source : plan.Find(".json")) {
    plan.Add(source, [source](Job& job) {
      job.AddServedFile(BundlePathOf(source) + ".json", AsBytes(job.Read(source)));
    });
  }
}

const BuilderRegistration kNews({.name = "news", .folder = "content/news", .plan = PlanNews});

}  // namespace
}  // namespace ostrel::content
