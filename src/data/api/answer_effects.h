// What answers set off outside the data layer. The application defines these.
#pragma once

#include <string_view>

#include "data/common/challenge_type.h"
#include "data/master/dto.h"

namespace ostrel {

struct DTOShopProduct;

namespace AnswerEffects {

void ShowTalkBanner(int talkId);
void ShowChallengeBanner(ChallengeDataUtil::ChallengeType challengeType,
                         std::string_view description);
void LogAttributionEvent(std::string_view type, int value);
// The paid products that the server has on sale, for the purchase manager.
void SetServerProduct(const DtoVector<DTOShopProduct>& products);

}  // namespace AnswerEffects

}  // namespace ostrel
