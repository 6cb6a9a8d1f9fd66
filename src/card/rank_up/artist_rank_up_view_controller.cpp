/*
 * Shows the gains and the badges before and after the rise, then plays the animations. Both icons
 * are awaited first, so the animations do not start over pictures still loading.
 */
#include "card/rank_up/artist_rank_up_view_controller.h"

#include "data/master/grade_tables.h"
#include "data/stores/user_info.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/common_loaders.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ArtistRankUpViewController, _rankBadgeAnimCtrl, _bushoRankTextAnimCtrl,
                _beforeImage, _afterImage, _touchMaskObj, _textFanNumber, _textScoreUp,
                OnClickTouchMask);

Task<> ArtistRankUpViewController::OnCreate() {
  _context = GetViewContext<Context>();
  _rankBadgeAnimCtrl->SetActive(false);
  ShowGains();

  const auto after = MasterDataAccessor::gradeGroupRank.Get(_context->afterRank);
  // At level 1 the step is new, and the earlier picture comes from beforeRank. At any other level
  // both pictures come from the new rank's row, so level 3 shows the same icon twice and plays
  // "level03" with the text's "level02_05".
  const bool isNewStep = after->gradeLevel == 1;
  const auto before =
      isNewStep ? MasterDataAccessor::gradeGroupRank.Get(_context->beforeRank) : after;
  co_await LoaderCommon::LoadArtistRankGradeStepIcon(before->grade, before->gradeStep,
                                                     _beforeImage);
  co_await LoaderCommon::LoadArtistRankGradeStepIcon(after->grade, after->gradeStep, _afterImage);

  _rankBadgeAnimCtrl->AnimationStart(Format("level0{0}", after->gradeLevel),
                                     Bind(this, [this] { _touchMaskObj->SetActive(true); }));
  _bushoRankTextAnimCtrl->AnimationStart(isNewStep ? "level01" : "level02_05", {});
}

void ArtistRankUpViewController::ShowGains() {
  // Read from the store and not from the context, so the store must hold the new rank before the
  // view opens.
  const Row<UserModel> user = ServerData::userInfo->user;
  _textFanNumber->SetFormatText("ファン数{0}人達成！", user->totalFan);
  _textScoreUp->SetFormatText(
      "+{0}%", MasterDataAccessor::gradeGroupRank.Get(user->rank)->totalScoreUpPercent);
}

void ArtistRankUpViewController::OnClickTouchMask() {
  if (std::exchange(_isClosed, true)) return;
  if (_context->onClose) _context->onClose();
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
