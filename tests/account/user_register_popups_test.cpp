/*
 * Checks that IsBlankName treats a missing name, an empty one and one of spaces, tabs or
 * ideographic spaces (U+3000) as blank, while a single other character is enough.
 */
#include "account/tutorial/user_register_popups.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(UserRegisterNames, OnlyANameWithSomethingButWhiteSpaceCounts) {
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, true}, {"", true},      {"  \t", true}, {"\u3000\u3000", true},
      {" \u3000x", false},  {"星野", false}, {"🌟", false},
  };
  for (const auto& [name, isBlank] : cases) {
    EXPECT_EQ(IsBlankName(name), isBlank) << name.value_or("(none)");
  }
}

}  // namespace
}  // namespace ostrel
