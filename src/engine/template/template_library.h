// The files that templates are compiled from, and the values, styles and definitions in them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/element.h"

namespace ostrel {

struct TemplateSources {
  std::string themeFile;
  // Every template file; a tag such as <card-unit> is looked up among them as card_unit.xml.
  std::vector<std::string> files;
  std::function<std::string_view(const std::string& file)> read;
};

using TemplateValues = std::map<std::string, std::string, std::less<>>;

// Replaces "$name" and "${name}" from `values` or else from `fallback`, "$$" by "$" and "\n" by a
// line break. Throws std::invalid_argument for an unknown name.
std::string Substitute(std::string_view text, const TemplateValues& values,
                       const TemplateValues& fallback);

// A template or the theme, with the declarations taken out of its root.
struct TemplateFile {
  Element root;
  TemplateValues values;
  std::map<std::string, Element, std::less<>> styles;
  std::map<std::string, Element, std::less<>> definitions;
  // The component that a node gets by having the attribute.
  std::map<std::string, std::string, std::less<>> impliedComponents;
};

// What a tag expands to: a <define>, or the root of a file.
struct Fragment {
  const Element* element;
  const TemplateFile* file;
};

class TemplateLibrary {
 public:
  explicit TemplateLibrary(const TemplateSources& sources);

  const TemplateFile& Theme() const { return *_theme; }
  const TemplateFile& Load(const std::string& file);

  // Each looks in the file of `user` first, then in the theme; a tag lastly among the files.
  Fragment FindFragment(std::string_view tag, const TemplateFile& file, const Element& user);
  // A style named "tag.name" holds for that tag alone, and comes before "name".
  const Element& FindStyle(std::string_view name, std::string_view tag, const TemplateFile& file,
                           const Element& user) const;

 private:
  const TemplateSources& _sources;
  std::map<std::string, TemplateFile> _files;
  const TemplateFile* _theme = nullptr;
};

}  // namespace ostrel
