// Each template that names a path becomes a bundle, which depends on the assets that it names.
#include <fmt/format.h>

#include "engine/template/template.h"
#include "engine/template/template_compiler.h"
#include "tools/content/builder.h"

namespace ostrel::content {
namespace {

constexpr std::string_view kThemeFile = "src/widgets/theme.xml";

void BuildTemplate(Job& job, const std::string& source, std::vector<std::string> files) {
  const TemplateSources sources{std::string(kThemeFile), std::move(files),
                                [&job](const std::string& file) { return job.Read(file); }};
  std::optional<CompiledTemplate> compiled;
  try {
    compiled = CompileTemplate(source, sources);
  } catch (const TemplateError& error) {
    throw ContentError(error.File(), error.Line(), error.Reason());
  }
  if (!compiled) return;

  Bundle bundle =
      SingleAssetBundle(compiled->bundlePath, Template::kKind, std::move(compiled->bytes));
  for (const auto& [address, file, line] : compiled->assets)
    bundle.references.push_back({address, file, line});
  job.AddBundle(std::move(bundle));
}

void PlanTemplates(Plan& plan) {
  auto files = std::make_shared<std::vector<std::string>>(plan.Find(".xml"));
  std::erase(*files, kThemeFile);
  // Which file a tag means depends on which files there are.
  const auto variant =
      std::to_string(std::hash<std::string>()(fmt::format("{}", fmt::join(*files, "\n"))));
  for (const std::string& source : *files) {
    plan.Add(source, variant, [source, files](Job& job) { BuildTemplate(job, source, *files); });
  }
}

const BuilderRegistration kTemplates({.name = "templates", .plan = PlanTemplates});

}  // namespace
}  // namespace ostrel::content
