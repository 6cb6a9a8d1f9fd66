/*
 * Draws the player's designs into two cells used in turn, and lets a member of the shown design
 * speak. Initialize has to run first, since it loads the local save, builds the page list and
 * draws the first cell. ChangeNext and UpdateInfo then choose a page and fade to it through
 * ChangeBg, which ends by picking a new greeting. Taps on members come back from the cell and take
 * the same path to a line, but with the greeting types shuffled.
 */
#include "mypage/home/mypage_bg.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/home.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/member_tables.h"
#include "data/saves/local_save_mypage.h"
#include "data/stores/home_stores.h"
#include "data/stores/user_info.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/bind.h"
#include "engine/core/random.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "mypage/home/concierge.h"
#include "shell/sound/appli_sound_manager.h"
#include "widgets/text/base_rich_text.h"
#include "widgets/text/message_component.h"

namespace ostrel {
namespace {

using AppliDateTimeUtil::GetServerDateTime;
using AppliEnum::MypageDesignType;

// Stands in when the player has no usable design, so that CurrentPage has an element to return.
MypageSettingPageInfo DefaultPage() {
  return {
      .type = static_cast<int>(MypageDesignType::CHARA),
      .setChara = {.bgId = ConstantMasterAccessor::GetIntValue(ConstantId::kDefaultMypageBgId)}};
}

}  // namespace

OSTREL_REGISTER(MypageBg, _bgCell_A, _bgCell_B, _canvasGroupBgCell_A, _canvasGroupBgCell_B,
                _messageBoxObj, _memberName, _memberMessage, _fadeDuration);

// --- The designs ---

Task<> MypageBg::Initialize(bool isExistInformation, bool isExistPresent, MultiCallback isMultiBg) {
  _isExistInformation = isExistInformation;
  _isExistPresent = isExistPresent;
  // UpdateSetting reads the saved page index, so the save must be loaded before it.
  LocalSaveMypage::Load();
  UpdateSetting();

  _currentBuffer = BufferType::A;
  _bgCell_B->SetActive(false);
  _bgCell_B->GetNode().SetAsFirstSibling();
  co_await DrawFrontCell();
  InitializeVoice(CurrentPage());
  if (isMultiBg) isMultiBg(HasSeveralPages());
}

Task<> MypageBg::UpdateInfo(MultiCallback isMultiBg) {
  UpdateSetting();
  if (isMultiBg) isMultiBg(HasSeveralPages());
  return ChangeBg();
}

Task<> MypageBg::ChangeNext() {
  if (!HasSeveralPages()) return {};
  // Wraps round at the end: with three pages, index 2 gives 3 % 3 = 0.
  _currentPageIndex = (_currentPageIndex + 1) % static_cast<int>(_pageInfos.size());
  LocalSaveMypage::Instance().currentPage = _currentPageIndex;
  LocalSaveMypage::Save();
  return ChangeBg();
}

void MypageBg::UpdateSetting() {
  const MypageSettingModel setting = ServerData::userMypage->mypageSetting;
  _isRandom = setting.isRandom;
  _pageInfos = setting.pageInfo;
  std::erase_if(_pageInfos, [](const auto& page) { return page.IsOfType(MypageDesignType::NONE); });
  if (_pageInfos.empty()) _pageInfos.push_back(DefaultPage());

  const int count = static_cast<int>(_pageInfos.size());
  // The saved index may come from a longer list: a saved 4 with three pages left becomes 2. A
  // random start ignores the saved index.
  _currentPageIndex = _isRandom ? Random::Range(0, count)
                                : std::clamp(LocalSaveMypage::Instance().currentPage, 0, count - 1);
}

Ref<MypageBgCell> MypageBg::FrontCell() const {
  return _currentBuffer == BufferType::A ? _bgCell_A : _bgCell_B;
}

Task<> MypageBg::DrawFrontCell() {
  FrontCell()->SetActive(true);
  return FrontCell()->Initialize(CurrentPage(), Bind(this, &MypageBg::OnClickMember));
}

// The next design is drawn behind the one shown, which then fades away.
Task<> MypageBg::ChangeBg() {
  const bool wasA = _currentBuffer == BufferType::A;
  // Must be taken before the buffer flips, because FrontCell names the new cell from then on.
  const Ref<MypageBgCell> leaving = FrontCell();
  _currentBuffer = wasA ? BufferType::B : BufferType::A;
  co_await DrawFrontCell();
  co_await TweenAlpha(wasA ? _canvasGroupBgCell_A : _canvasGroupBgCell_B, 0, _fadeDuration);
  // The faded cell moves to the back only now, so that the next change again draws behind the
  // design being shown.
  leaving->GetNode().SetAsFirstSibling();
  leaving->SetActive(false);
  InitializeVoice(CurrentPage());
}

// --- The greeting ---

void MypageBg::InitializeVoice(const MypageSettingPageInfo& page) {
  // Hidden first, because a design without a speaker returns below and would otherwise keep the
  // last design's message.
  _messageBoxObj->SetActive(false);
  const auto speaker = Concierge::PickSpeaker(page);
  if (!speaker) return;
  _currentPosition = static_cast<MemberPosition>(speaker->slot);
  auto types = MasterDataAccessor::conciergeMypageType.All().ToVector();
  // The lowest priority value is tried first; equal values keep their table order.
  std::ranges::stable_sort(types, {}, &DTOConciergeMypageType::priority);
  PlayFirstFitting(types, speaker->memberId);
}

void MypageBg::OnClickMember(int memberId, MemberPosition position) {
  if (memberId == 0) return;
  _currentPosition = position;
  UpdateVoice(memberId);
}

void MypageBg::UpdateVoice(int memberId) {
  auto types = MasterDataAccessor::conciergeMypageType.All().ToVector();
  // A tap ignores the priorities, so repeated taps can bring up different types of greeting.
  Random::Shuffle(types);
  PlayFirstFitting(types, memberId);
}

void MypageBg::PlayFirstFitting(const DtoVector<DTOConciergeMypageType>& types, int memberId) {
  for (const auto& type : types) {
    // A type whose condition holds but which has no line for this member counts as a miss, and the
    // search goes on to the next.
    if (CheckPlayMessage(type->id, memberId)) return;
  }
}

bool MypageBg::CheckPlayMessage(int consiergeTypeId, int memberId) {
  using enum AppliEnum::MypageConciergeType;
  const auto type = static_cast<AppliEnum::MypageConciergeType>(consiergeTypeId);
  // A type that is not named here never fits, so a new one needs its own condition before it can
  // be spoken.
  const bool fits =
      type == NORMAL || type == SPECIAL || (type == INFOMATION && _isExistInformation) ||
      (type == PRESENT && _isExistPresent) ||
      (type == USER_BIRTHDAY &&
       Concierge::IsBirthday(ServerData::userInfo->user->birthday, GetServerDateTime()));
  return fits && PlayMessage(type, memberId);
}

bool MypageBg::PlayMessage(AppliEnum::MypageConciergeType type, int memberId) {
  const auto lines = Concierge::LinesFor(type, memberId, GetServerDateTime());
  if (lines.empty()) {
    ClearMessage();
    return false;
  }
  // The empty case has returned above, so there is at least one index to draw.
  PlayVoice(memberId, lines[Random::Range(0, static_cast<int>(lines.size()))]);
  return true;
}

Task<> MypageBg::PlayVoice(int memberId, DtoPtr<DTOConciergeMypageMember> line) {
  // The player may leave, or greet another member, while her face loads.
  const CancellationToken ct = _greeting.Renew({DestroyToken()});
  // The greeting before this one is already cancelled at this point. PlayMessage still reports
  // success, so no further types are tried.
  if (!ServerData::userInfo->IsCompleteTutorial()) {
    ClearMessage();
    co_return;
  }
  const auto member = MasterDataAccessor::member.Find(memberId);
  _messageBoxObj->SetActive(true);
  _memberName->SetText(member ? member->name : "");
  _memberMessage->Play(line->message);
  // Only a CHARA design has a face to animate; with a card the text and voice play alone.
  if (CurrentPage().IsOfType(MypageDesignType::CHARA))
    co_await FrontCell()->SetLipSync(_currentPosition, line->face, ct);
  // Stops a greeting that was replaced during the load from starting its voice over the newer one.
  ct.ThrowIfCancelled();
  if (line->voice.empty()) co_return;
  co_await AppliSoundManager::instance->PlayVoice(line->voice);
}

void MypageBg::ClearMessage() {
  _memberName->SetText("");
  _memberMessage->Play("");
}

}  // namespace ostrel
