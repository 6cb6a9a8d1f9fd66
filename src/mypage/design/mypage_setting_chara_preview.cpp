/*
 * Draws a home design as two member units before a background, and keeps the design on show in
 * `_setChara`. Initialize blanks that record and hides both units, then runs UpdateBg and
 * UpdateMember, which also serve later single changes. UpdateMember loads the sides that differ
 * from the record, and SetLipSync and the taps read their member from it, so the record has to
 * follow what the units show.
 */
#include "mypage/design/mypage_setting_chara_preview.h"

#include <fmt/format.h>

#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/mypage_tables.h"
#include "engine/core/report_once.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "mypage/face_code.h"
#include "shell/loaders/common_loaders.h"
#include "widgets/member/member_unit.h"

namespace ostrel {
namespace {

using enum MypageSettingCharaPreview::MemberPosition;

constexpr std::size_t kSides = 2;

Task<> ShowFace(MemberUnit& unit, int memberId, int mypageCostumeId, const FaceCode& code) {
  // A stored page may name a costume that the tables have since dropped: the first one, which
  // every member has, stands in for it.
  auto costume = MasterDataAccessor::mypageCostume.Find(memberId, mypageCostumeId);
  if (!costume) costume = MasterDataAccessor::mypageCostume.Find(memberId, 1);
  // A member without costume 1 has nothing to draw: her unit is hidden rather than left with an
  // earlier figure.
  if (!costume) {
    unit.SetActive(false);
    return {};
  }
  return unit.ChangeFace(memberId, costume->storyMemberCostumeId, code.pose, code.face);
}

// The constant holds its id as text. A missing constant, a text that is no number and an id
// without a row all fall through to the first row of the table.
DtoPtr<DTOMypageBg> DefaultBg() {
  namespace Master = MasterDataAccessor;
  if (const auto constant = Master::constant.Find(ConstantId::kDefaultMypageBgId)) {
    if (const auto id = ParseInt(constant->value)) {
      if (auto bg = Master::mypageBg.Find(*id)) return bg;
    }
  }
  const auto rows = Master::mypageBg.All();
  return rows.empty() ? nullptr : rows.front();
}

}  // namespace

OSTREL_REGISTER(MypageSettingCharaPreview, _bg, _memberUnitL, _memberUnitR, OnClickMemberL,
                OnClickMemberR);

DtoPtr<DTOMypageBg> MypageSettingCharaPreview::FindBg(int bgId) {
  if (auto bg = MasterDataAccessor::mypageBg.Find(bgId)) return bg;
  auto stand = DefaultBg();
  // Named once, as a picture that cannot be loaded is: a design shows it on every arrival.
  ReportWarningOnce(fmt::format("mypage bg {}", bgId),
                    fmt::format("The home background {} is in no table; {} stands in for it", bgId,
                                stand ? stand->image : "nothing"));
  return stand;
}

Task<> MypageSettingCharaPreview::Initialize(MypageSettingSetChara setChara,
                                             MemberCallback onClickMember) {
  // Blank entries make UpdateMember compare against member 0, so a side with a member is loaded
  // even when the new design repeats the old one.
  _setChara = {.charaInfo = std::vector<MypageSettingCharaInfo>(kSides)};
  _onClickMember = std::move(onClickMember);
  // Otherwise a side that is empty now would keep the member of the design before.
  _memberUnitL->SetActive(false);
  _memberUnitR->SetActive(false);
  co_await UpdateBg(setChara.bgId);
  co_await UpdateMember(std::move(setChara.charaInfo));
}

Task<> MypageSettingCharaPreview::UpdateBg(int bgId) {
  _setChara.bgId = bgId;
  const auto bg = bgId != 0 ? FindBg(bgId) : nullptr;
  if (bg) return LoaderBg::Load(bg->image, _bg);
  _bg->SetSprite(nullptr);
  return {};
}

Task<> MypageSettingCharaPreview::UpdateMember(std::vector<MypageSettingCharaInfo> charaInfo) {
  // A list that is too short changes neither the figures nor the record.
  if (charaInfo.size() < kSides) co_return;
  for (const MemberPosition position : {L, R}) {
    const auto [memberId, costumeId] = charaInfo[static_cast<std::size_t>(position)];
    const MypageSettingCharaInfo shown = Shown(position);
    // With {3, 1} and {5, 2} on show, a new list of {3, 1} and {5, 4} reloads the right side
    // alone.
    if (memberId == shown.memberId && costumeId == shown.costumeId) continue;
    co_await SetMemberUnit(UnitAt(position), memberId, costumeId);
  }
  // Stored after both loads, so Shown still answers with the former members while they run.
  _setChara.charaInfo = std::move(charaInfo);
}

Task<> MypageSettingCharaPreview::SetMemberUnit(Ref<MemberUnit> memberUnit, int memberId,
                                                int mypageCostumeId) {
  memberUnit->SetActive(memberId != 0);
  if (memberId == 0) return {};
  return ShowFace(*memberUnit, memberId, mypageCostumeId, FaceCode());
}

Task<> MypageSettingCharaPreview::SetLipSync(MemberPosition position, std::string face,
                                             CancellationToken ct) {
  // Both fall silent before the wait below, or the former speaker would go on moving her lips
  // while the new face loads.
  _memberUnitL->SetLipSync(false);
  _memberUnitR->SetLipSync(false);
  const MypageSettingCharaInfo speaker = Shown(position);
  if (speaker.memberId == 0) co_return;
  co_await ShowFace(*UnitAt(position), speaker.memberId, speaker.costumeId,
                    FaceCode::ParsePoseAndFace(face));
  // Another line may have begun while this face was loading.
  ct.ThrowIfCancelled();
  UnitAt(position)->SetLipSync(true);
}

// A side without an entry reads as the blank info, so callers need no bounds check of their own.
MypageSettingCharaInfo MypageSettingCharaPreview::Shown(MemberPosition position) const {
  const auto index = static_cast<std::size_t>(position);
  return index < _setChara.charaInfo.size() ? _setChara.charaInfo[index] : MypageSettingCharaInfo();
}

Ref<MemberUnit> MypageSettingCharaPreview::UnitAt(MemberPosition position) const {
  return position == L ? _memberUnitL : _memberUnitR;
}

void MypageSettingCharaPreview::OnClickMemberL() {
  if (_onClickMember) _onClickMember(MemberIdL(), L);
}

void MypageSettingCharaPreview::OnClickMemberR() {
  if (_onClickMember) _onClickMember(MemberIdR(), R);
}

}  // namespace ostrel
