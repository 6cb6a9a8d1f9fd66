/*
 * Rebuilds an SVG source as a new document, node by node, filling placeholders, leaving out what
 * fails its condition, repeating elements for table rows and splicing in other files. ListStamps
 * reads only the root's repeats and gives one set of variables for each picture, and ExpandSvg
 * turns one such set into text. Both get files through the caller's reader, whose text must stay
 * valid while an SvgFile uses it, since only a view is kept. Faults are given the file and line of
 * the innermost node being worked on.
 */
#include "tools/content/svg/svg_source.h"

#include <filesystem>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "tools/content/builder.h"

namespace ostrel::content {
namespace {

constexpr const char* kEach = "data-each";
constexpr const char* kBundle = "data-bundle";
constexpr const char* kIf = "data-if";
constexpr const char* kDefaultFonts = "'M PLUS 1', 'BIZ UDPGothic'";
constexpr int kMaxIncludeDepth = 32;

// One parsed file, which knows the line of each of its nodes.
class SvgFile {
 public:
  SvgFile(std::string path, std::string_view text) : _path(std::move(path)), _text(text) {
    // Text made only of blanks is kept, since a space between two pieces of text shows in the
    // picture. Comments are not among the default options, so they vanish here.
    const pugi::xml_parse_result result = _document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) throw ContentError(_path, LineAt(text, result.offset), result.description());
    if (std::string_view(Root().name()) != "svg") throw Error(Root(), "the root must be <svg>");
  }

  pugi::xml_node Root() const { return _document.document_element(); }
  int LineOf(pugi::xml_node node) const { return LineAt(_text, node.offset_debug()); }

  ContentError Error(pugi::xml_node node, std::string_view message) const {
    return {_path, LineOf(node), message};
  }

  // Runs `step`, and blames `node` for whatever fault it finds that has no place yet.
  template <class Step>
  auto At(pugi::xml_node node, const Step& step) const {
    try {
      return step();
    } catch (const ContentError&) {
      // Passes unchanged, so a fault inside an included part keeps its own file and line instead
      // of those of the <include> around it.
      throw;
    } catch (const std::exception& error) {
      throw Error(node, error.what());
    }
  }

  // Other files are named from this one's folder, or with a leading "/" from content/.
  std::string PathOf(const std::string& other) const {
    if (other.starts_with('/')) return "content" + other;
    // From "content/a/b.svg", "../c.svg" gives "content/c.svg". This works on the text of the path
    // alone and does not look at the disk.
    return (std::filesystem::path(_path).parent_path() / other).lexically_normal();
  }

 private:
  std::string _path;
  std::string_view _text;
  pugi::xml_document _document;
};

// "a=b" and "a!=b", where b may offer several words.
bool Holds(const std::string& condition) {
  const std::size_t equals = condition.find('=');
  if (equals == condition.npos) throw std::invalid_argument("a condition needs = or !=");
  const bool isNegated = equals > 0 && condition[equals - 1] == '!';
  // For "a!=b" the "!" before the sign is cut off too, so the value is "a" in both forms.
  const std::string value = condition.substr(0, equals - isNegated);
  const std::string choices = condition.substr(equals + 1);
  // The added spaces make only whole words match: "sit=sitting" fails, while "sit=stand sit"
  // holds. An empty value matches an empty list of choices.
  return (fmt::format(" {} ", choices).find(fmt::format(" {} ", value)) != std::string::npos) !=
         isNegated;
}

// The variables of each copy of `element`: one for each row of its tables that meets its condition.
std::vector<Variables> ListCopies(const SvgFile& file, pugi::xml_node element,
                                  const Variables& outer, const SourceReader& read) {
  // Starting from one copy of the outer variables means that an element with only a condition
  // appears at most once.
  std::vector<Variables> copies{outer};
  std::istringstream tables(Substitute(element.attribute(kEach).value(), outer));
  for (std::string table; tables >> table;) {
    const std::string path = file.PathOf(table);
    // Joining with the copies so far also drops rows that contradict the outer variables: where
    // pose is "sit", a row with pose "stand" gives nothing. Tables of 2 and 3 rows without common
    // columns give 6 copies.
    copies = JoinRows(copies, ParseVariableTable(path, read(path)));
  }
  // Checked after the joins, so that a condition can use the columns of the tables.
  if (const pugi::xml_attribute condition = element.attribute(kIf)) {
    std::erase_if(copies, [&](const Variables& variables) {
      return !Holds(Substitute(condition.value(), variables));
    });
  }
  return copies;
}

Variables FillAttributes(pugi::xml_node element, const Variables& variables) {
  Variables filled;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    // These have done their work by now and must not reach the output or become variables of an
    // included part.
    if (name == kEach || name == kIf) continue;
    filled.emplace(name, Substitute(attribute.value(), variables));
  }
  return filled;
}

pugi::xml_node AppendElement(pugi::xml_node parent, const char* name, const Variables& attributes) {
  pugi::xml_node element = parent.append_child(name);
  // The map is sorted, so attributes come out by name and not in the order of the source.
  for (const auto& [key, value] : attributes) element.append_attribute(key.c_str()) = value.c_str();
  return element;
}

// Walks the tree by recursion: CopyChildren gives each child to CopyNode, which settles repeats
// and conditions, and CopyElement then goes down into the element or through Include into another
// file. The counters span one whole expansion, so use a new Expander for each picture.
class Expander {
 public:
  explicit Expander(const SourceReader& read) : _read(read) {}

  void CopyChildren(const SvgFile& file, pugi::xml_node from, const Variables& variables,
                    pugi::xml_node into) {
    for (const pugi::xml_node child : from.children()) {
      file.At(child, [&] { CopyNode(file, child, variables, into); });
    }
  }

 private:
  void CopyNode(const SvgFile& file, pugi::xml_node node, const Variables& variables,
                pugi::xml_node into) {
    if (node.type() != pugi::node_element) {
      // Only text and CDATA get here with the parse options of SvgFile. Both become ordinary text,
      // which is escaped again when saved.
      into.append_child(pugi::node_pcdata).set_value(Substitute(node.value(), variables).c_str());
    } else if (!node.attribute(kEach) && !node.attribute(kIf)) {
      CopyElement(file, node, variables, into);
    } else {
      for (const Variables& copy : ListCopies(file, node, variables, _read)) {
        CopyElement(file, node, copy, into);
      }
    }
  }

  void CopyElement(const SvgFile& file, pugi::xml_node element, const Variables& variables,
                   pugi::xml_node into) {
    Variables attributes = FillAttributes(element, variables);
    if (std::string_view(element.name()) == "include") {
      Include(file, std::move(attributes), variables, into);
    } else {
      CopyChildren(file, element, variables, AppendElement(into, element.name(), attributes));
    }
  }

  void Include(const SvgFile& file, Variables arguments, const Variables& outer,
               pugi::xml_node into) {
    if (!arguments.contains("href")) throw std::invalid_argument("<include> needs href");
    // The count is of nested parts, not of all parts: 32 levels pass and the next one throws. It
    // is not lowered on an exception, since that ends the whole expansion.
    if (++_depth > kMaxIncludeDepth) throw std::invalid_argument("the part includes itself");
    // Taking out href, and transform below, keeps them from becoming variables of the part.
    const std::string path = file.PathOf(arguments.extract("href").mapped());
    const SvgFile part(path, _read(path));

    // Without a transform there is no group, so a part can also fill a clip path or a gradient.
    if (const auto transform = arguments.extract("transform")) {
      into = AppendElement(into, "g", {{"transform", transform.mapped()}});
    }
    // Unlike the depth, this number only grows, so each inclusion in a picture has its own name,
    // "part1", "part2" and so on, which can keep ids apart. It replaces any `self` that was passed
    // in.
    arguments["self"] = fmt::format("part{}", ++_includeCount);
    // Insertion keeps existing keys, so the arguments of the <include> win over outer variables of
    // the same name.
    arguments.insert(outer.begin(), outer.end());
    // Only the children of the part's root are copied; the root's own attributes are ignored.
    CopyChildren(part, part.Root(), arguments, into);
    --_depth;
  }

  const SourceReader& _read;
  int _depth = 0;
  int _includeCount = 0;
};

}  // namespace

std::vector<SvgStamp> ListStamps(const std::string& source, const SourceReader& read) {
  const std::string_view text = read(source);
  // Spares the parsing of ordinary sources. A match may lie anywhere in the text, so a source
  // whose root repeats nothing can still pass this point, and then gets one stamp without
  // variables.
  if (text.find(kEach) == text.npos && text.find(kBundle) == text.npos) return {SvgStamp()};
  const SvgFile file(source, text);
  const pugi::xml_attribute bundle = file.Root().attribute(kBundle);
  return file.At(file.Root(), [&] {
    std::vector<SvgStamp> stamps;
    for (Variables& variables : ListCopies(file, file.Root(), {}, read)) {
      SvgStamp& stamp = stamps.emplace_back(std::move(variables));
      // Must read the stamp's variables, as the loop's own have been moved from.
      if (bundle) stamp.bundlePath = Substitute(bundle.value(), stamp.variables);
    }
    return stamps;
  });
}

ExpandedSvg ExpandSvg(const std::string& source, const Variables& variables,
                      const SourceReader& read) {
  const SvgFile file(source, read(source));
  // The root is not copied through CopyChildren, so its faults need their place here. Its repeats
  // and condition are not applied: the caller has already chosen the variables.
  Variables attributes =
      file.At(file.Root(), [&] { return FillAttributes(file.Root(), variables); });
  // These fill gaps only; what the source says itself stays.
  attributes.try_emplace("xmlns", "http://www.w3.org/2000/svg");
  attributes.try_emplace("xmlns:xlink", "http://www.w3.org/1999/xlink");
  attributes.try_emplace("font-family", kDefaultFonts);

  pugi::xml_document plain;
  Expander(read).CopyChildren(file, file.Root(), variables,
                              AppendElement(plain, "svg", attributes));
  std::ostringstream text;
  // Raw output adds no indentation, which could otherwise show up as spaces in text.
  plain.save(text, "", pugi::format_raw);
  return {std::move(text).str(), std::move(attributes), file.LineOf(file.Root())};
}

}  // namespace ostrel::content
