// Jumps to the screen that a text of the tables or the server names, such as "SHOP|12|3".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel::TransitionUtil {

struct TransitionData {
  // The key.
  std::string sceneName;
  std::vector<std::string> paramList;

  static TransitionData Parse(std::string_view text);
  // 0 for a parameter that is missing or no number.
  int IntAt(std::size_t index) const;
};

// An unknown key does nothing, and a page that is already shown is reloaded.
void DoTransition(std::string_view text);
void DoTransition(const TransitionData& data);

// The tab that a "SHOP" jump opens: the one named, or else the shop's first. 0 without one.
int ShopCommonIdOf(const TransitionData& data);

}  // namespace ostrel::TransitionUtil
