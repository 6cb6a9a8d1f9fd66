#include "engine/template/template_xml.h"

#include <algorithm>

#include <pugixml.hpp>

namespace ostrel {
namespace {

class Reader {
 public:
  Reader(std::string_view xml, const std::string& file) : _xml(xml), _file(file) {}

  // Offsets must come in rising order.
  Element At(std::ptrdiff_t offset) {
    const std::size_t end = std::clamp<std::size_t>(offset, _counted, _xml.size());
    _line += std::ranges::count(_xml.substr(_counted, end - _counted), '\n');
    _counted = end;
    return {.file = _file, .line = _line};
  }

  Element Read(const pugi::xml_node& node) {
    Element element = At(node.offset_debug());
    element.name = node.name();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      if (element.Find(attribute.name()))
        element.Fail(std::string(attribute.name()) + " is set twice");
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Read(child));
      } else {
        element.attributes.push_back({"text", child.value()});
      }
    }
    return element;
  }

 private:
  std::string_view _xml;
  const std::string& _file;
  std::size_t _counted = 0;
  int _line = 1;
};

}  // namespace

Element ParseTemplateXml(std::string_view xml, const std::string& file) {
  pugi::xml_document document;
  const auto result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
  Reader reader(xml, file);
  if (!result) reader.At(result.offset).Fail(result.description());
  return reader.Read(document.document_element());
}

}  // namespace ostrel
