// The popup manager's doors to the popups that explain how something is released.
#include "data/common/appli_enum/stories.h"
#include "data/master/story_tables.h"
#include "engine/text/format.h"
#include "mypage/release_with_item_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/popup/release_condition_popup.h"

namespace ostrel {

// Hands the condition string on unparsed; ShowReleaseContentConditionPopup builds one in the form
// that it takes.
Task<Ref<BasePopup>> AppliUiPopupManager::ShowReleaseConditionPopup(std::string releaseConditions) {
  co_return co_await ShowPopup<ReleaseConditionPopup>(std::move(releaseConditions));
}

// Looks up the first row whose transition equals the argument. Without a match it returns null and
// opens nothing, so a caller has to test the result.
Task<Ref<BasePopup>> AppliUiPopupManager::ShowReleaseContentConditionPopup(std::string transition) {
  const auto content = MasterDataAccessor::releaseContent.All().First(
      [&](const auto& row) { return row.transition == transition; });
  if (!content) co_return nullptr;
  // Joins the condition type, the story type and the story's id with hyphens: were the two enum
  // values 1 and 2, storyId 30 would give "1-2-30".
  co_return co_await ShowReleaseConditionPopup(
      Format("{0}-{1}-{2}", static_cast<int>(AppliEnum::ReleaseConditionType::Story),
             static_cast<int>(AppliEnum::StoryType::ARTIST), content->storyId));
}

// Packs the three values into one Data, since ShowPopup passes it to the popup whole.
Task<Ref<BasePopup>> AppliUiPopupManager::ShowReleaseWithItemPopup(std::string releaseConditions,
                                                                   std::string releaseTargetName,
                                                                   Callback onClickOk) {
  co_return co_await ShowPopup<ReleaseWithItemPopup>(ReleaseWithItemPopup::Data{
      std::move(releaseConditions), std::move(releaseTargetName), std::move(onClickOk)});
}

}  // namespace ostrel
