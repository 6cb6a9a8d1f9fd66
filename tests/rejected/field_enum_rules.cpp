// A template field's enumeration is read by the names of its values, which only its definition
// spells: a reader made where it is only declared would know none, and that copy might be the one
// that the whole program keeps. Such a reader must be refused, and nothing else: the test compiles
// this file with clang's -verify.
#include "engine/scene/field_value.h"

namespace ostrel {

// expected-error@engine/scene/field_value.h:* 1 {{the enumeration is only declared here}}
// expected-note@* 0+ {{}}

enum class OnlyDeclared : int;
enum class Defined : int { Left, Right };
enum class Tint : int;
template <>
inline constexpr bool kReadAsNumber<Tint> = true;

void ReadFields() {
  Defined defined{};
  ParseValue("right", defined);
  // A colour's values all lie outside the named range, and it says so.
  Tint tint{};
  ParseValue("16777215", tint);
  OnlyDeclared declared{};
  ParseValue("left", declared);
}

}  // namespace ostrel
