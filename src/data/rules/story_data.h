// One line of a scenario script. The fields are the script's columns, by name.
#pragma once

#include <string>

#include "engine/json/record.h"

namespace ostrel {

struct StoryData {
  int id = 0;
  std::string name;  // The speaker; no name plate when empty.
  std::string message;
  int messageAction = 0;  // 3 shakes the box.
  int messageType = 0;    // 2 describes the situation, 3 is the second style of box.
  int messageSize = 0;    // 2 is large, 3 larger.
  std::string frontImg;   // A scene change: "curtainimage", or "telop|title".

  // A character is "member/costume_pose_face", or the name of a plain picture. Its added parts are
  // sprite names joined by "|". Its action is 1 fade in, 2 fade out, 4 jump, 11 or 12 slide in from
  // the left or right, 21 or 22 slide out to the left or right. Its mouth moves unless 0.
  std::string chara1;
  std::string chara1AddParts;
  int chara1Action = 0;
  int chara1Mouth = 0;
  std::string chara2;
  std::string chara2AddParts;
  int chara2Action = 0;
  int chara2Mouth = 0;
  std::string chara3;
  std::string chara3AddParts;
  int chara3Action = 0;
  int chara3Mouth = 0;

  std::string bg;    // Empty keeps the background.
  int bgAction = 0;  // 1 fades in, 3 shakes, 5 scrolls to the left, 6 to the right.
  // An effect's id and its arguments, joined by "|".
  std::string bgEffectFront;
  std::string bgEffectBack;
  std::string voice1;
  std::string bgm;  // Empty keeps the music; "bgm_mute" stops it.
  std::string se;
  std::string movie;
  float zoom = 0;      // Enlarges the characters when above 1.
  std::string choice;  // Captions joined by "|".
  std::string gotoId;  // The line that follows, or one for each choice, joined by "|".
  int endType = 0;
  OSTREL_FIELDS(StoryData, id, name, message, messageAction, messageType, messageSize, frontImg,
                chara1, chara1AddParts, chara1Action, chara1Mouth, chara2, chara2AddParts,
                chara2Action, chara2Mouth, chara3, chara3AddParts, chara3Action, chara3Mouth, bg,
                bgAction, bgEffectFront, bgEffectBack, voice1, bgm, se, movie, zoom, choice, gotoId,
                endType)
};

}  // namespace ostrel
