// Reading the values that tutorial rows carry as text.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// A whole decimal number, or ParseFailedException: a row that names no number stops its tutorial.
int ParseDecimal(std::string_view text);

// A navigator's `chara`: "member/costume_pose_face".
struct NaviFigure {
  int memberId = 0;
  int costumeId = 0;
  int poseId = 0;
  std::string face;
};
NaviFigure ParseNaviFigure(std::string_view chara);

}  // namespace ostrel
