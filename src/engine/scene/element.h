// One element of a template, with the place where it was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/json/record.h"

namespace ostrel {

// A fault in a template. Its message starts with the file and the line.
class TemplateError : public AssetError {
 public:
  TemplateError(std::string file, int line, std::string reason);

  const std::string& File() const { return _file; }
  int Line() const { return _line; }
  const std::string& Reason() const { return _reason; }

 private:
  std::string _file;
  int _line;
  std::string _reason;
};

struct Element {
  struct Attribute {
    std::string name;
    std::string value;
    OSTREL_FIELDS(Attribute, name, value)
  };

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string file;
  int line = 0;
  OSTREL_FIELDS(Element, name, attributes, children, file, line)

  // Null when the attribute is absent.
  const std::string* Find(std::string_view attribute) const;
  const std::string& Require(std::string_view attribute) const;

  [[noreturn]] void Fail(std::string_view message) const;

  // Runs `step`, and gives this element's place to an error that has none yet.
  template <class Step>
  auto Blame(Step&& step) const {
    try {
      return step();
    } catch (const TemplateError&) {
      throw;
    } catch (const std::exception& error) {
      Fail(error.what());
    }
  }
};

}  // namespace ostrel
