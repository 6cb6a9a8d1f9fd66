// The enumerations of cards. Their numbers travel to the server, into saves and into bundle names,
// so none may change.
#pragma once

namespace ostrel::AppliEnum {

enum class AttributeId { TOTAL, ATTRIBUTE_1, ATTRIBUTE_2, ATTRIBUTE_3, ATTRIBUTE_4 };
enum class AttributeStatusRank { RANK_0, RANK_1, RANK_2, RANK_3, RANK_4, RANK_5 };
enum class CardRarity { N = 1, R, SR, SSR, UR };
enum class CardExceed { STEP_0, STEP_1, STEP_2, STEP_3, STEP_4, STEP_AWAKE };
enum class CardSizeType { S, M, L, LL };
enum class CardImageType { Bg = 1, Character, Effect };
enum class CardSignSize { L, LL };
enum class CardSignColor { BLACK, RAINBOW };
// What a card overlays: level, fans, status, centre skill or live skill.
enum class CardDisplayParamType { TYPE_1 = 1, TYPE_2, TYPE_3, TYPE_4, TYPE_5 };

}  // namespace ostrel::AppliEnum
