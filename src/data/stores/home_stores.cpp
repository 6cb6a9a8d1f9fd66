/*
 * Merges the pages of an answer by their number, then rebuilds the public list from all known
 * pages.
 */
#include "data/stores/home_stores.h"

namespace ostrel {

void UserMypage::Update(const MypageSettingModel& model) {
  mypageSetting.isRandom = model.isRandom;
  if (model.pageInfo.empty()) return;
  for (const auto& page : model.pageInfo) _pageInfo[page.myPageNo] = page;
  mypageSetting.pageInfo = _pageInfo.Values();
}

}  // namespace ostrel
