// The markup of news articles. A line that starts with a tag is a block of its own:
//
//   ## heading          #banner picture          #card id[,exceed]
//   #link_button caption,address                 #link_text caption,address
//
// The lines between are plain text, in which **…** is pink, __…__ small and $$…$$ of normal size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel::InformationMarkup {

enum class BlockKind { MiddleHeader, Banner, LinkText, LinkButton, Card, PlainText };

struct Block {
  BlockKind kind;
  // The whole tagged line, or the gathered plain lines, each with its line break.
  std::string text;

  bool operator==(const Block&) const = default;
};

std::vector<Block> Parse(std::string_view content);

// What follows the first space of a tagged line.
std::string GetTagRemovedText(std::string_view origin);

// Turns the marks of one plain block into rich text. An unpaired one runs to the block's end.
std::string ConvertTag(std::string text);

}  // namespace ostrel::InformationMarkup
