/*
 * Writes the current screen as plain lines, each led by a word for its kind. The page, views and
 * popups are taken from one reading of the game's status, then the controls and texts from one
 * walk over the visible nodes, in the order of that walk. Nothing is kept between calls.
 */
#include "tools/drive/dump.h"

#include <fmt/format.h>

#include "app/game_status.h"
#include "engine/text/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tools/drive/sight.h"

namespace ostrel::drive {
namespace {

std::string DescribeRect(const Node& node) {
  const Rect rect = ScreenRect(node);
  // The upper left corner, counted down from the top as in a screenshot. Padding x on its left and
  // y on its right lines up the commas: 12 and 340 give "   12,340 ".
  const Vec2 corner = FlipY(rect.At({0, 1}));
  return fmt::format("{:5.0f},{:<4.0f} {:4.0f}x{:<4.0f}", corner.x, corner.y, rect.Width(),
                     rect.Height());
}

std::string DescribeControl(const Node& node, Gesture gesture) {
  std::string line = fmt::format("{:<7} {} {}", gesture == Gesture::Press ? "control" : "drag",
                                 DescribeRect(node), node.Name());
  for (const std::string& handler : HandlersOf(node)) line += " " + handler;
  return line + (ReachablePoint(node, gesture) ? "\n" : " (out of reach)\n");
}

std::string DescribeText(const Node& node, const std::string& content) {
  const Ref<Text> text = node.GetComponent<Text>();
  // A line break is written as a backslash and an n, so that each text keeps to one line of the
  // dump.
  return fmt::format("text    {} \"{}\"{}\n", DescribeRect(node), Replace(content, "\n", "\\n"),
                     text && text->IsCutOff() ? " (cut off)" : "");
}

}  // namespace

std::string DumpScreen() {
  const GameStatus status = CurrentGameStatus();
  std::string dump = fmt::format("page    {}{}\n", status.page.empty() ? "none" : status.page,
                                 status.isIdle ? "" : " (busy)");
  for (const std::string& view : status.views) dump += fmt::format("view    {}\n", view);
  for (const std::string& popup : status.popups) dump += fmt::format("popup   {}\n", popup);

  for (const Ref<Node>& node : VisibleNodes()) {
    // Press is asked first, so a node that takes both gestures is listed once, as a control.
    if (IsControl(*node, Gesture::Press)) {
      dump += DescribeControl(*node, Gesture::Press);
    } else if (IsControl(*node, Gesture::Drag)) {
      dump += DescribeControl(*node, Gesture::Drag);
    }
    if (const std::string text = TextOf(*node); !text.empty()) dump += DescribeText(*node, text);
  }
  return dump;
}

}  // namespace ostrel::drive
