/*
 * Splits a figure code at "_" and fills the parts it lacks with defaults. The two readers differ
 * on three parts: "2_3_b" is costume 2, pose 3, face "b" to Parse, but pose 2, face "3" to
 * ParsePoseAndFace.
 */
#include "mypage/face_code.h"

#include "engine/text/strings.h"

namespace ostrel {
namespace {

constexpr std::string_view FaceSplitMark = "_";

}  // namespace

FaceCode FaceCode::Parse(std::string_view text) {
  if (text.empty()) return {};
  const std::vector<std::string> parts = Split(text, FaceSplitMark);
  // A part that is no number counts as 1, so "x_b" still gives face "b".
  const auto number = [&](std::size_t index) { return ParseInt(parts[index]).value_or(1); };
  switch (parts.size()) {
    case 1:
      return {.face = parts[0]};
    case 2:
      return {.pose = number(0), .face = parts[1]};
    case 3:
      return {.costume = number(0), .pose = number(1), .face = parts[2]};
    default:
      return {};
  }
}

FaceCode FaceCode::ParsePoseAndFace(std::string_view text) {
  if (text.empty()) return {};
  const std::vector<std::string> parts = Split(text, FaceSplitMark);
  if (parts.size() == 1) return {.face = parts[0]};
  return {.pose = ParseInt(parts[0]).value_or(1), .face = parts[1]};
}

}  // namespace ostrel
