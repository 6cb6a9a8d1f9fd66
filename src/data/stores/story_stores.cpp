/*
 * Finds chapters of the main story and splits the id texts of talks and talk items into lists. The
 * chapter searches walk the rows and compare part and chapter numbers, so they do not depend on
 * the order of the rows.
 */
#include "data/stores/story_stores.h"

#include <tuple>

#include "data/common/id_list.h"

namespace ostrel {

Row<UserStoryMainModel> UserStoryMain::GetByPartChapter(int partId, int chapterId) {
  const auto stored = FirstWhere(
      [&](const auto& row) { return row.partId == partId && row.chapterId == chapterId; });
  return stored ? stored : MakeRow(UserStoryMainModel{.partId = partId, .chapterId = chapterId});
}

Row<UserStoryMainModel> UserStoryMain::GetLatestModel() {
  Row<UserStoryMainModel> latest;
  for (const auto& row : All()) {
    // The part decides first and the chapter only within equal parts: part 2 chapter 1 beats part
    // 1 chapter 9. On a tie the later row wins.
    if (!latest ||
        std::tie(row->partId, row->chapterId) >= std::tie(latest->partId, latest->chapterId)) {
      latest = row;
    }
  }
  return latest;
}

Row<UserStoryMainModel> UserStoryMain::GetLatestModelByPart(int partId) {
  Row<UserStoryMainModel> latest;
  for (const auto& row : All()) {
    if (row->partId == partId && (!latest || row->chapterId >= latest->chapterId)) latest = row;
  }
  // Null when the part has no row, which is what IsReleasePart tests.
  return latest;
}

std::vector<int> UserTalk::GetReplyMessageIds(int talkId) {
  const auto talk = GetByMasterId(talkId);
  return IdList::Ids(talk ? talk->replyMessageIds : "");
}

std::vector<std::string> UserTalk::GetImageIds(int talkId) {
  const auto talk = GetByMasterId(talkId);
  return IdList::Entries(talk ? talk->imageIds : "");
}

std::vector<int> UserTalkItem::GetIconIds() {
  const auto items = First();
  return IdList::Ids(items ? items->iconIds : "");
}

std::vector<int> UserTalkItem::GetThemeIds() {
  const auto items = First();
  return IdList::Ids(items ? items->themeIds : "");
}

}  // namespace ostrel
