// Each .txt, .csv and .json file becomes a bundle of one text asset.
#include "engine/asset/text_asset.h"
#include "tools/content/builder.h"

namespace ostrel::content {
namespace {

void PlanTexts(Plan& plan) {
  for (const std::string_view suffix : {".txt", ".csv", ".json"}) {
    for (const std::string& source : plan.Find(suffix)) {
      plan.Add(source, [source](Job& job) {
        job.AddBundle(
            SingleAssetBundle(BundlePathOf(source), TextAsset::kKind, ToBytes(job.Read(source))));
      });
    }
  }
}

const BuilderRegistration kTexts({.name = "texts", .plan = PlanTexts});

}  // namespace
}  // namespace ostrel::content
