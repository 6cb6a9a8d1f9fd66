// Turns a template's XML into what its bundle holds. docs/templates.md describes the grammar.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/template/template_library.h"

namespace ostrel {

struct CompiledTemplate {
  struct AssetUse {
    std::string address;
    std::string file;
    int line = 0;
  };

  std::string bundlePath;
  Bytes bytes;
  std::vector<AssetUse> assets;
};

// Gives nothing for a file without a `path`, which only other templates include. Throws
// TemplateError. Components are not known here: their fields are checked when instantiating.
std::optional<CompiledTemplate> CompileTemplate(const std::string& file,
                                                const TemplateSources& sources);

}  // namespace ostrel
