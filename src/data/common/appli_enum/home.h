// The enumerations of the home page and its presents. Their numbers travel to the server, into
// saves and into bundle names, so none may change.
#pragma once

namespace ostrel::AppliEnum {

enum class MypagePage { PAGE_1 = 1, PAGE_2, PAGE_3, PAGE_4, PAGE_5 };
enum class MypageDesignType { NONE, CARD, CHARA };
enum class MypageCharaType { FIRST, SECOND, BG };
enum class MypageConciergeType { NORMAL = 1, INFOMATION, PRESENT, EVENT, USER_BIRTHDAY, SPECIAL };
enum class PresentSortType { GET = 1, DEADLINE };

}  // namespace ostrel::AppliEnum
