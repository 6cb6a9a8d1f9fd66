/*
 * Builds markup with the XML sources found under "src", a relative path, so the working directory
 * must be the one that holds it.
 */
#include "tests/support/inline_widgets.h"

#include "engine/asset/content_folder.h"
#include "engine/os/files.h"
#include "engine/ui/layout.h"
#include "tests/support/inline_template.h"

namespace ostrel {

Ref<Node> BuildWidgets(const std::string& xml, const Ref<Node>& parent) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    if (entry.path().extension() == ".xml") files[entry.path()] = ReadTextFile(entry.path());
  }
  // Moves the theme to the name that CompileInline reads, before that would add its empty one. The
  // file must exist, as an empty node has no value.
  files["test/theme.xml"] = files.extract("src/widgets/theme.xml").mapped();

  const ContentFolder content;
  const std::string page = "<template path='test' inset='0'>" + xml + "</template>";
  const Ref<Node> root = CompileInline(page, std::move(files), &content)->Instantiate(parent);
  Layout::RebuildAll();
  return root;
}

}  // namespace ostrel
