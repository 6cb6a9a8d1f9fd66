// How the tables say which figure of a member to show: "face", "pose_face" or "costume_pose_face".
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

struct FaceCode {
  // A text of any other form gives the defaults.
  static FaceCode Parse(std::string_view text);
  // As the home page reads it: the first part is the pose, the second the face, and further parts
  // are ignored. A text without "_" is a face in the first pose.
  static FaceCode ParsePoseAndFace(std::string_view text);

  int costume = 1;
  int pose = 1;
  std::string face = "a";

  bool operator==(const FaceCode&) const = default;
};

}  // namespace ostrel
