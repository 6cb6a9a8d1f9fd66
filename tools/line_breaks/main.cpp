// Lays out every Japanese text of the content with the game's own line breaking, at a few widths,
// so that where its lines break can be read and judged: one file for each width, one paragraph a
// line, its lines joined by "|".
//
//   ostrel-line-breaks [--root DIR] [--output DIR] [WIDTH...]
//
// Widths are counted in full-width characters (10 15 22 28 unless given). The texts are those of
// the master tables, the story scripts, the glossary, the news and the templates, with the player
// named as a fresh one is, and each paragraph between written line breaks laid out by itself.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "data/rules/story_text.h"
#include "engine/json/json.h"
#include "engine/json/json_value.h"
#include "engine/os/files.h"
#include "engine/text/markup.h"
#include "engine/text/strings.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf.h"
#include "tools/content/master/master_records.h"
#include "tools/content/master/table_source.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

constexpr float kSize = 20;

bool HasJapanese(std::string_view text) {
  for (const char32_t character : ToUtf32(text)) {
    if ((character >= U'\u3040' && character <= U'\u30FF') ||
        (character >= U'\u4E00' && character <= U'\u9FFF')) {
      return true;
    }
  }
  return false;
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

// The texts of the texts, as markup.
class Texts {
 public:
  void Add(std::string_view text) {
    if (HasJapanese(text)) _texts.emplace(text);
  }
  const std::set<std::string>& All() const { return _texts; }

 private:
  std::set<std::string> _texts;
};

void AddStrings(const JsonValue& value, Texts& texts) {
  if (value.IsString()) {
    texts.Add(value.AsString());
  } else if (value.IsArray()) {
    for (const JsonValue& each : value.AsArray()) AddStrings(each, texts);
  } else if (value.IsObject()) {
    for (const auto& [key, each] : value.AsObject()) AddStrings(each, texts);
  }
}

void AddMasterTables(const fs::path& root, Texts& texts) {
  const fs::path folder = root / content::kMasterFolder;
  std::map<std::string, std::string> sources;
  for (const fs::path& file : FilesBelow(folder, ".table")) {
    sources[fs::relative(file, root).string()] = ReadTextFile(file);
  }
  const auto readText = [&](const std::string& path) { return ReadTextFile(root / path); };
  for (const auto& [key, json] : content::BuildMasterRecords(std::move(sources), readText)) {
    AddStrings(FromJson<JsonValue>(json), texts);
  }
}

// The cells of one row of CSV, whose quotes let a cell hold commas and line breaks.
std::vector<std::string> NextCsvRow(std::string_view& csv) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  while (!csv.empty()) {
    const char character = csv.front();
    csv.remove_prefix(1);
    if (quoted) {
      if (character != '"') {
        cells.back() += character;
      } else if (csv.starts_with('"')) {
        cells.back() += '"';
        csv.remove_prefix(1);
      } else {
        quoted = false;
      }
    } else if (character == '"') {
      quoted = true;
    } else if (character == ',') {
      cells.emplace_back();
    } else if (character == '\n') {
      break;
    } else if (character != '\r') {
      cells.back() += character;
    }
  }
  return cells;
}

// What the scripts say and the replies that they offer.
void AddStoryScripts(const fs::path& root, Texts& texts) {
  for (const fs::path& file : FilesBelow(root / "content/misc/story", ".csv")) {
    const std::string csv = ReadTextFile(file);
    std::string_view rest = csv;
    const std::vector<std::string> header = NextCsvRow(rest);
    while (!rest.empty()) {
      const std::vector<std::string> row = NextCsvRow(rest);
      for (std::size_t i = 0; i < row.size() && i < header.size(); ++i) {
        if (header[i] == "message") texts.Add(row[i]);
        if (header[i] == "choice") {
          for (const std::string& reply : Split(row[i], "|")) texts.Add(reply);
        }
      }
    }
  }
  for (const std::string& line :
       Split(ReadTextFile(root / "content/misc/story/glossary_txt.txt"), "\n")) {
    if (!line.starts_with("//")) {
      for (const std::string& part : Split(line, "\t")) texts.Add(part);
    }
  }
}

// The notices' titles and the lines of their articles, without the marks of their form.
void AddNews(const fs::path& root, Texts& texts) {
  for (const fs::path& file : FilesBelow(root / "content/news", ".news")) {
    const std::string news = ReadTextFile(file);
    const std::size_t rule = news.find("\n---\n");
    if (rule == std::string::npos) continue;
    texts.Add(FromJson<JsonValue>(std::string_view(news).substr(0, rule))["title"].AsString());
    for (std::string line : Split(news.substr(rule + 5), "\n")) {
      if (line.starts_with('#') && !line.starts_with("##")) continue;
      for (const char* mark : {"## ", "**", "__", "$$"}) line = Replace(line, mark, "");
      texts.Add(line);
    }
  }
}

void AddTemplates(const fs::path& folder, Texts& texts) {
  for (const fs::path& file : FilesBelow(folder, ".xml")) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) continue;
    for (const pugi::xpath_node& node : document.select_nodes("//*")) {
      for (const pugi::xml_attribute& attribute : node.node().attributes()) {
        texts.Add(attribute.value());
      }
      texts.Add(node.node().text().get());
    }
  }
}

// As the story and talk screens show it, with the player named as a fresh one is.
std::string Shown(std::string_view text) {
  std::string shown = StoryUtil::ReplaceUserName(text, "ハル", "山田", "ニックネーム");
  shown = StoryUtil::ReplaceBreak(Replace(shown, "\\n", "\n"));
  // A template names its colours from the theme, which has no say in where lines break.
  for (std::size_t at = shown.find("<color=$"); at != std::string::npos;
       at = shown.find("<color=$", at)) {
    shown.replace(at + 7, shown.find('>', at) - at - 7, "#000000");
  }
  return StoryUtil::ReplaceImportantKeyCode(StoryUtil::ReplaceNewWordKeyCode(shown));
}

// The lines of a paragraph in a box `width` full-width characters wide, joined by "|".
std::string LaidOut(std::u32string_view paragraph, StyledText styled, float width) {
  const ShapedText shaped = ShapeText(styled, kSize, FontWeight::Regular);
  const TextLayout layout = LayOutText(shaped, {.width = width * kSize});
  std::string lines;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    if (line.begin == line.end) continue;
    const int begin = layout.glyphs[line.begin].source.shape.character;
    const int end =
        i + 1 < layout.lines.size() && layout.lines[i + 1].begin < layout.lines[i + 1].end
            ? layout.glyphs[layout.lines[i + 1].begin].source.shape.character
            : static_cast<int>(paragraph.size());
    if (!lines.empty()) lines += '|';
    lines += ToUtf8(paragraph.substr(begin, end - begin));
  }
  return lines;
}

int Run(int argc, char** argv) {
  fs::path root = ".";
  fs::path output = ".";
  std::vector<int> widths;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if ((argument == "--root" || argument == "--output") && i + 1 < argc) {
      (argument == "--root" ? root : output) = argv[++i];
    } else if (const int width = std::atoi(argv[i]); width > 0) {
      widths.push_back(width);
    } else {
      fmt::print(stderr, "usage: ostrel-line-breaks [--root DIR] [--output DIR] [WIDTH...]\n");
      return EXIT_FAILURE;
    }
  }
  if (widths.empty()) widths = {10, 15, 22, 28};

  Texts texts;
  AddMasterTables(root, texts);
  AddStoryScripts(root, texts);
  AddNews(root, texts);
  AddTemplates(root / "src", texts);
  AddTemplates(root / "content", texts);

  // Each paragraph once, in the styles of its markup, without the pipe that joins lines.
  std::set<std::u32string> seen;
  std::vector<StyledText> paragraphs;
  for (const std::string& text : texts.All()) {
    const StyledText styled = ParseMarkup(Shown(text), kSize);
    std::size_t begin = 0;
    while (begin <= styled.characters.size()) {
      std::size_t end = styled.characters.find(U'\n', begin);
      if (end == std::u32string::npos) end = styled.characters.size();
      StyledText paragraph{styled.characters.substr(begin, end - begin),
                           {styled.styles.begin() + begin, styled.styles.begin() + end}};
      if (HasJapanese(ToUtf8(paragraph.characters)) &&
          paragraph.characters.find(U'|') == std::u32string::npos &&
          seen.insert(paragraph.characters).second) {
        paragraphs.push_back(std::move(paragraph));
      }
      begin = end + 1;
    }
  }

  fs::create_directories(output);
  for (const int width : widths) {
    const fs::path file = output / fmt::format("lines_{}.txt", width);
    std::ofstream out(file);
    for (const StyledText& paragraph : paragraphs) {
      out << LaidOut(paragraph.characters, paragraph, static_cast<float>(width)) << '\n';
    }
    fmt::print("{}: {} texts ({} paragraphs)\n", file.string(), texts.All().size(),
               paragraphs.size());
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ostrel

int main(int argc, char** argv) {
  try {
    return ostrel::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "ostrel-line-breaks: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
