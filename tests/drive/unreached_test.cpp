// The monkey's reasons for the templates that random play may miss must stay true as the game
// grows: every template has one, every reason still fits a template, and what is called unopened
// is named by nothing.
#include "tools/drive/unreached.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/os/files.h"

namespace ostrel::drive {
namespace {

struct TemplateSource {
  std::filesystem::path file;
  // "page", "view" or another base, or empty.
  std::string base;
};

// The source files of the game and its sample content, by extension.
std::map<std::filesystem::path, std::string> Sources(std::string_view extension) {
  std::map<std::filesystem::path, std::string> files;
  for (const char* folder : {"src", "content"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.path().extension() == extension) files[entry.path()] = ReadTextFile(entry.path());
    }
  }
  return files;
}

// Every template that is built into a bundle, by its path.
std::map<std::string, TemplateSource> Templates() {
  static const std::regex comment(R"(<!--[\s\S]*?-->)");
  static const std::regex root(R"(<template\b([^>]*)>)");
  static const std::regex path(R"(\bpath="([^"]+)\")");
  static const std::regex base(R"(\bbase="([^"]+)\")");
  std::map<std::string, TemplateSource> templates;
  for (const auto& [file, xml] : Sources(".xml")) {
    const std::string text = std::regex_replace(xml, comment, "");
    std::smatch tag, found;
    if (!std::regex_search(text, tag, root)) continue;
    const std::string attributes = tag[1];
    if (!std::regex_search(attributes, found, path)) continue;
    TemplateSource& source = templates[found[1]];
    source.file = file;
    if (std::regex_search(attributes, found, base)) source.base = found[1];
  }
  return templates;
}

bool Covers(const UnreachedEntry& entry, const std::string& path) {
  return entry.path.ends_with('/') ? path.starts_with(entry.path) : path == entry.path;
}

TEST(Unreached, EveryTemplateHasAReasonAndEveryReasonFitsATemplate) {
  const auto templates = Templates();
  ASSERT_GT(templates.size(), 300u);
  for (const auto& [path, source] : templates) {
    const UnreachedEntry* entry = ExplainUnreached(path);
    EXPECT_TRUE(entry) << path << " in " << source.file
                       << " needs a reason in tools/drive/unreached.cpp";
    // A page or a view is a screen of its own, never a part.
    if (entry && entry->reason == UnreachedReason::kInside) {
      EXPECT_NE(source.base, "page") << path;
      EXPECT_NE(source.base, "view") << path;
    }
  }
  for (const UnreachedEntry& entry : UnreachedEntries()) {
    EXPECT_TRUE(
        std::ranges::any_of(templates, [&](const auto& item) { return Covers(entry, item.first); }))
        << entry.path << " is no template's path";
  }
}

TEST(Unreached, EachRoadNamesAJourneyThatExists) {
  for (const UnreachedEntry& entry : UnreachedEntries()) {
    if (entry.reason != UnreachedReason::kRoad || entry.journey.empty()) continue;
    EXPECT_TRUE(std::filesystem::exists(fmt::format("tests/journeys/{}.steps", entry.journey)))
        << entry.path << ": " << entry.journey;
  }
}

// Code opens a template by its path, and a template holds another by its path. A header may
// declare the path beside the class that would open it.
TEST(Unreached, WhatIsCalledUnopenedIsNamedByNothing) {
  const auto templates = Templates();
  std::map<std::filesystem::path, std::string> files = Sources(".xml");
  files.merge(Sources(".cpp"));
  for (const UnreachedEntry& entry : UnreachedEntries()) {
    if (entry.reason != UnreachedReason::kUnopened) continue;
    ASSERT_FALSE(entry.path.ends_with('/')) << entry.path << ": one template at a time";
    const std::string path(entry.path);
    const std::string name = path.substr(path.rfind('/') + 1);
    for (const auto& [file, text] : files) {
      if (templates.contains(path) && file == templates.at(path).file) continue;
      EXPECT_EQ(text.find(name), std::string::npos) << path << " is named in " << file;
    }
  }
}

}  // namespace
}  // namespace ostrel::drive
