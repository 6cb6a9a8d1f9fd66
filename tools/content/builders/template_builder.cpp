// Each XML template that names a bundle path becomes that bundle, and depends on the assets that it
// names. All belong to the initial download, so that no screen has to wait for its own layout.
#include <filesystem>
#include <map>

#include "engine/template/template.h"
#include "engine/template/template_compiler.h"
#include "tools/content/builder.h"

namespace ostrel::content {
namespace {

constexpr const char* kThemeFile = "src/widgets/theme.xml";

std::optional<CompiledTemplate> Compile(Job& job, const std::string& source,
                                        const std::vector<std::string>& files) {
  try {
    return CompileTemplate(
        source, {.themeFile = kThemeFile, .files = files, .read = [&](const std::string& file) {
                   return job.Read(file);
                 }});
  } catch (const TemplateError& error) {
    throw ContentError(error.File(), error.Line(), error.Reason());
  }
}

void BuildTemplate(Job& job, const std::string& source, const std::vector<std::string>& files) {
  std::optional<CompiledTemplate> compiled = Compile(job, source, files);
  if (!compiled) return;
  Bundle bundle =
      SingleAssetBundle(compiled->bundlePath, Template::kKind, std::move(compiled->bytes));
  for (const auto& [address, file, line] : compiled->assets) {
    bundle.references.push_back({address, file, line});
  }
  bundle.delivery.initial = true;
  job.AddBundle(std::move(bundle));
}

// A tag is looked up by its file's name. So a new file can change a template that has not read it
// only by sharing a name with one that it has.
std::string ListNamesakes(const std::vector<std::string>& files) {
  std::map<std::string, int> counts;
  for (const std::string& file : files) ++counts[std::filesystem::path(file).filename()];
  std::string namesakes;
  for (const std::string& file : files) {
    if (counts[std::filesystem::path(file).filename()] > 1) namesakes += file + '\n';
  }
  return namesakes;
}

void PlanTemplates(Plan& plan) {
  const auto files = std::make_shared<std::vector<std::string>>(plan.Find(".xml"));
  std::erase(*files, kThemeFile);
  const std::string namesakes = ListNamesakes(*files);
  for (const std::string& source : *files) {
    plan.Add(source, namesakes, [source, files](Job& job) { BuildTemplate(job, source, *files); });
  }
}

const BuilderRegistration kTemplates({.name = "templates", .plan = PlanTemplates});

}  // namespace
}  // namespace ostrel::content
