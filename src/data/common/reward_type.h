// The kinds of thing that a player can be given.
#pragma once

namespace ostrel {

// Reward strings and answers may carry numbers that are not listed here.
enum class RewardType {
  CURRENCY = 1,
  CARD = 2,
  RECOVERY = 3,
  ITEM = 4,
  FAN = 5,
  TICKET = 6,
  SELECTTICKET = 7,
  INTERIOR = 8,
  EMBLEM = 9,
  MEDAL = 10,
  STORY = 11,
  TALK = 12,
  TALKICON = 13,
  TALKTHEME = 14,
  ROOMBG = 15,
  ROOMDISPLAY = 16,
  ROOMITEM = 17,
  ROOMITEMTRADING = 18,
  STAMP = 19,
  VOICE = 20,
  PREMIUMPASS = 21,
  SUBSCRIPTION = 22,
  PROFILEBG = 23,
  MYPAGEBG = 24,
  EVENTITEM = 100,
  EVENTSTORY = 101,
};

}  // namespace ostrel
