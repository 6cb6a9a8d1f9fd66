/*
 * Loads template files on demand, sorts their declarations from their content, and resolves the
 * values, styles and tags that a template names. The theme is loaded first, in the constructor,
 * because every later file has its values substituted against it. Lookups go from the file at hand
 * to the theme, and what they return points into the loaded files, so the library must outlive its
 * results.
 */
#include "engine/template/template_library.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/field_value.h"
#include "engine/template/template_xml.h"

namespace ostrel {
namespace {

// The parameter is unsigned because isalnum is undefined for negative values, which a char beyond
// ASCII may have.
bool IsNameLetter(unsigned char letter) {
  return std::isalnum(letter) || letter == '-' || letter == '_';
}

// Takes "name" or "{name}" off the front of `text`.
std::string_view TakeName(std::string_view& text) {
  const bool isBraced = text.starts_with('{');
  text.remove_prefix(isBraced ? 1 : 0);
  // A hyphen is a name letter, so "$a-$b" asks for "a-" first. Braces end a name early, as in
  // "${a}-$b".
  const std::string_view name(text.begin(), std::ranges::find_if_not(text, IsNameLetter));
  text.remove_prefix(name.size());
  if (isBraced && !text.starts_with('}')) throw std::invalid_argument("\"${\" is not closed");
  text.remove_prefix(isBraced ? 1 : 0);
  return name;
}

template <class Map>
void Declare(Map& map, Element element) {
  const std::string name = element.Require("name");
  if (map.contains(name)) element.Fail(name + " is declared twice");
  // Left in place, the name would be merged into each element that uses the style, or set on the
  // root node of the definition, and rename that node.
  std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "name"; });
  map.emplace(name, std::move(element));
}

TemplateFile SortDeclarations(Element root, const TemplateValues& themeValues) {
  TemplateFile file;
  for (Element& child : std::exchange(root.children, {})) {
    if (child.name == "values") {
      for (const auto& [name, value] : child.attributes) {
        // Values are added in the order written, so one may use those before it. The right side is
        // evaluated before the entry is made, which lets size="$size" start from the theme's size.
        file.values[name] =
            child.Blame([&] { return Substitute(value, file.values, themeValues); });
      }
    } else if (child.name == "style") {
      Declare(file.styles, std::move(child));
    } else if (child.name == "define") {
      Declare(file.definitions, std::move(child));
    } else if (child.name == "imply") {
      for (const std::string_view attribute : SplitWords(child.Require("by"))) {
        file.impliedComponents.emplace(attribute, child.Require("component"));
      }
    } else {
      root.children.push_back(std::move(child));
    }
  }
  file.root = std::move(root);
  return file;
}

// "ui/box.xml" gives "ui/". Without a slash, npos + 1 is 0 and the folder is empty.
std::string_view FolderOf(std::string_view path) {
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

std::string Substitute(std::string_view text, const TemplateValues& values,
                       const TemplateValues& fallback) {
  std::string result;
  while (!text.empty()) {
    // Checked before a single $, so that "$$size" comes out as the text "$size". A line break is
    // written as a backslash and an n.
    if (text.starts_with("$$") || text.starts_with("\\n")) {
      result += text[0] == '$' ? '$' : '\n';
      text.remove_prefix(2);
      continue;
    }
    const char letter = text[0];
    text.remove_prefix(1);
    if (letter != '$') {
      result += letter;
      continue;
    }
    const std::string_view name = TakeName(text);
    const TemplateValues& holder = values.contains(name) ? values : fallback;
    const auto found = holder.find(name);
    if (found == holder.end()) throw std::invalid_argument(fmt::format("there is no ${}", name));
    // The value goes in as it is and is not scanned again by this call, so a $ inside it stays a
    // plain $.
    result += found->second;
  }
  return result;
}

TemplateLibrary::TemplateLibrary(const TemplateSources& sources) : _sources(sources) {
  // _theme has to be null while this runs, since Load takes that as the sign that it is reading
  // the theme itself.
  _theme = &Load(sources.themeFile);
}

const TemplateFile& TemplateLibrary::Load(const std::string& file) {
  if (const auto found = _files.find(file); found != _files.end()) return found->second;
  Element root = ParseTemplateXml(_sources.read(file), file);
  const std::string_view expected = _theme ? "template" : "theme";
  if (root.name != expected) root.Fail(fmt::format("the root element must be <{}>", expected));
  // The assignment evaluates its right side first, so a file whose declarations fail leaves no
  // entry that a later Load would take for a loaded one.
  return _files[file] =
             SortDeclarations(std::move(root), _theme ? _theme->values : TemplateValues());
}

Fragment TemplateLibrary::FindFragment(std::string_view tag, const TemplateFile& file,
                                       const Element& user) {
  for (const TemplateFile* holder : {&file, _theme}) {
    const auto found = holder->definitions.find(tag);
    if (found != holder->definitions.end()) return {&found->second, holder};
  }

  // The tag "info-box" looks for "/info_box.xml". The leading slash keeps the tag "box" from
  // matching that file too.
  std::string ending = fmt::format("/{}.xml", tag);
  std::ranges::replace(ending, '-', '_');
  std::vector<std::string> matches;
  for (const std::string& candidate : _sources.files) {
    if (!candidate.ends_with(ending)) continue;
    // A file beside the user's wins at once and discards matches from other folders. Otherwise the
    // name must be unique among all sources.
    if (FolderOf(candidate) == FolderOf(user.file)) {
      matches = {candidate};
      break;
    }
    matches.push_back(candidate);
  }
  if (matches.empty()) user.Fail(fmt::format("<{}> is neither defined nor a template file", tag));
  if (matches.size() > 1)
    user.Fail(fmt::format("<{}> could be {}", tag, fmt::join(matches, " or ")));
  const TemplateFile& included = Load(matches.front());
  return {&included.root, &included};
}

const Element& TemplateLibrary::FindStyle(std::string_view name, std::string_view tag,
                                          const TemplateFile& file, const Element& user) const {
  for (const TemplateFile* holder : {&file, _theme}) {
    // For the tag "button" and the style "big" the order is "button.big" and "big" in the file,
    // then the same two in the theme. A general style in the file thus beats a tag's own style in
    // the theme.
    for (const std::string& key : {fmt::format("{}.{}", tag, name), std::string(name)}) {
      if (const auto found = holder->styles.find(key); found != holder->styles.end()) {
        return found->second;
      }
    }
  }
  user.Fail(fmt::format("there is no style \"{}\" for <{}>", name, tag));
}

}  // namespace ostrel
