/*
 * Compiles markup held in strings and decodes it at once, so that a test needs no template files
 * on disk.
 */
#include "tests/support/inline_template.h"

#include "engine/template/template_compiler.h"

namespace ostrel {
namespace {

class NoAssets : public AssetResolver {
  AssetPtr<Asset> Resolve(std::string_view, const AssetKind&) const override { return nullptr; }
};

}  // namespace

AssetPtr<Template> CompileInline(const std::string& xml, std::map<std::string, std::string> files,
                                 const AssetResolver* assets) {
  TemplateSources sources{.themeFile = "test/theme.xml"};
  // Emplacing keeps an entry that is already there, so a theme passed in `files` wins over the
  // empty one below.
  files.emplace("test/main.xml", xml);
  files.emplace(sources.themeFile, "<theme/>");
  for (const auto& entry : files) sources.files.push_back(entry.first);
  // The views point into `files`, which must stay unchanged while the compiler runs.
  sources.read = [&](const std::string& file) -> std::string_view { return files.at(file); };

  const CompiledTemplate compiled = CompileTemplate("test/main.xml", sources).value();
  const NoAssets none;
  return Template::Decode({compiled.bundlePath, compiled.bytes, assets ? *assets : none});
}

}  // namespace ostrel
