// The words of a step, taken one by one. What is missing or malformed throws StepError.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace ostrel::drive {

class Arguments {
 public:
  explicit Arguments(std::string_view text);

  bool IsEmpty() const { return _rest.empty(); }
  // All that is left, without taking it.
  std::string_view Peek() const { return _rest; }

  // Takes `words` if they come next.
  bool Accept(std::string_view words);
  // The next word; double quotes keep several together.
  std::string Word();
  double Number();
  int Integer();
  // Two numbers.
  Vec2 Point();
  // As "1280x720".
  Vec2 Size();
  // All that is left, spaces included.
  std::string Text();
  void ExpectEnd() const;

 private:
  std::string_view _rest;
};

}  // namespace ostrel::drive
