// Turns an SVG source, with its includes, variables, conditions and repeats, into plain SVG.
// content/README.md describes them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/svg/variables.h"

namespace ostrel::content {

using SourceReader = std::function<std::string_view(const std::string& path)>;

struct SvgStamp {
  Variables variables;
  // What data-bundle says, if anything.
  std::optional<std::string> bundlePath;
};

struct ExpandedSvg {
  std::string text;
  // The root's attributes, filled in.
  Variables attributes;
  int rootLine = 1;
};

// The pictures that the source stands for. An ordinary source gives one, without variables.
std::vector<SvgStamp> ListStamps(const std::string& source, const SourceReader& read);

ExpandedSvg ExpandSvg(const std::string& source, const Variables& variables,
                      const SourceReader& read);

}  // namespace ostrel::content
