// What the home page opens by itself on arrival, one thing after another.
#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/master/story_tables.h"
#include "data/rules/story_util.h"
#include "data/saves/local_save_force_info.h"
#include "data/saves/local_save_information.h"
#include "data/stores/user_confirm.h"
#include "engine/core/wait.h"
#include "mypage/home/content_release_view_controller.h"
#include "mypage/home/force_info_view.h"
#include "mypage/home/mypage_page.h"
#include "mypage/information_popup.h"
#include "shell/doors/gacha_doors.h"
#include "shell/doors/shop_doors.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"

namespace ostrel {
namespace {

using Page = MypagePrefabsSceneController;
using namespace AppliDateTimeUtil;

// Notices from this category on are only shown along with a more pressing one.
constexpr int kFirstUnforcedCategory = 5;

// Turns a screen's close callback into a wait.
class Closing {
 public:
  // The lambda shares ownership of the flag, so a screen may call it even after this object is
  // gone.
  std::function<void()> Callback() const {
    return [isClosed = _isClosed] { *isClosed = true; };
  }
  Task<> Wait(CancellationToken token) const {
    // The flag stays set, so a screen that closes before the wait begins ends it at once.
    return WaitUntil([isClosed = _isClosed] { return *isClosed; }, std::move(token));
  }

 private:
  std::shared_ptr<bool> _isClosed = std::make_shared<bool>(false);
};

bool IsNewsDue(const Rows<InformationModel>& news) {
  const auto& save = LocalSaveInformation::Instance();
  // An empty list is never due. Otherwise the first opening of the day shows any news, and later
  // ones need an item that started since: last opened at 10:00, an item from 12:00 is due again.
  return std::ranges::any_of(news, [&](const auto& item) {
    return !save.IsForceOpenedToday() ||
           StringToDateTime(item->startAt) >= StringToDateTime(save.lastForceOpenedAt);
  });
}

bool IsUnannounced(const DTOReleaseContent& content) {
  return !ServerData::userConfirm->IsContainsId(ConfirmType::kContentRelease, content.id) &&
         StoryUtil::IsRead(content.storyId);
}

}  // namespace

Task<> Page::ShowMypagePopups(CancellationToken token) {
  // A draw that a killed game left unseen comes before anything else.
  if (co_await GachaDoor::ResumeUnfinishedGachaDraw()) co_return;
  // Each step is awaited before the next begins, so the popups never pile up. The sale view comes
  // last and is not waited for.
  co_await ShowFirstTransitionTipsPopup(token);
  co_await ShowForcePopup(token);
  co_await ShowInformation(token);
  co_await ShowContentRelease(token);
  ShopUtil::ShowLimitedSaleView();
}

Task<> Page::ShowFirstTransitionTipsPopup(CancellationToken token) {
  const Closing closing;
  // The wait below ends only when this callback runs or the token is cancelled, so the tips must
  // call it even if they have nothing to show.
  co_await ShowFirstTransitionTips(closing.Callback());
  co_await closing.Wait(token);
}

Task<> Page::ShowForcePopup(CancellationToken token) {
  Rows<MiscNotice> notices = _context->miscNoticeList;
  std::vector<std::string> ids;
  for (const auto& notice : notices) ids.push_back(notice->id);
  auto& save = LocalSaveForceInfo::Instance();
  if (save.IsForceOpenedToday() && !save.IsDiffIdExist(ids)) co_return;

  std::ranges::stable_sort(notices, {}, &MiscNotice::category);
  // After sorting, the front notice has the lowest category and decides for all. Categories 7, 2
  // and 5 become 2, 5, 7 and all are shown; 5 and 7 alone show nothing and leave the save
  // untouched.
  if (notices.empty() || notices.front()->category >= kFirstUnforcedCategory) co_return;

  const Closing closing;
  const auto context = std::make_shared<ForceInfoView::Context>();
  context->miscNoticeList = std::move(notices);
  context->onClose = closing.Callback();
  co_await OpenView(ForceInfoView::kPrefab, context);
  // Recorded once the view is open rather than when it closes, so quitting while it shows still
  // counts as seen.
  save.UpdateDate(ids);
  co_await closing.Wait(token);
}

Task<> Page::ShowInformation(CancellationToken token) {
  const auto loader = _context->informationLoader;
  if (!loader || !IsNewsDue(loader->informationList)) co_return;
  // Server time is used because the value is later compared with the items' startAt.
  LocalSaveInformation::Instance().lastForceOpenedAt = DateTimeTostring(GetServerDateTime());
  LocalSaveInformation::Save();
  co_await WithCancellation(RunPopup<InformationPopup>(loader, false), token);
}

Task<> Page::ShowContentRelease(CancellationToken token) {
  const auto contents = MasterDataAccessor::releaseContent.All().Where(IsUnannounced);
  if (contents.empty()) co_return;
  std::vector<int> ids;
  for (const auto& content : contents) ids.push_back(content->id);

  const Closing closing;
  const auto context = std::make_shared<ContentReleaseViewController::Context>();
  context->masters = contents;
  context->onClose = closing.Callback();
  co_await OpenView(ContentReleaseViewController::kPrefab, context);
  // All the ids are confirmed together while the view is still open. A player who leaves from the
  // first content is not shown the rest again.
  co_await ServerData::userConfirm->AddIds(ConfirmType::kContentRelease, ids);
  // Only onClose is wired up, so after the OK button this wait can end only through the token.
  co_await closing.Wait(token);
}

}  // namespace ostrel
