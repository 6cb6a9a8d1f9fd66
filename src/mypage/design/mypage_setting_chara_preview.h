// Two members in their home costumes before a background: <mypage-setting-chara-preview>.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/api/models/home_models.h"
#include "data/master/dto.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class MemberUnit;
struct DTOMypageBg;

// Each task ends when its pictures are in place.
class MypageSettingCharaPreview : public Component {
  OSTREL_COMPONENT(MypageSettingCharaPreview, Component)

 public:
  // Also the index into a design's `charaInfo`.
  enum class MemberPosition { L, R };
  // An empty side reports member 0.
  using MemberCallback = std::function<void(int memberId, MemberPosition position)>;

  // The row of a background. A design may name one that the tables have since dropped, and so may
  // the constant of the default one: the default, or else the first of the table, stands in, and
  // the log names the one that was lacking once. Null only for an empty table.
  static DtoPtr<DTOMypageBg> FindBg(int bgId);

  Task<> Initialize(MypageSettingSetChara setChara, MemberCallback onClickMember = {});
  // 0 for none.
  Task<> UpdateBg(int bgId);
  // Needs an entry for each side.
  Task<> UpdateMember(std::vector<MypageSettingCharaInfo> charaInfo);
  // The member on that side takes the face, "pose_face" or "face", and moves her lips; the other
  // falls silent. Once `ct` is cancelled, her lips stay still.
  Task<> SetLipSync(MemberPosition position, std::string face, CancellationToken ct = {});

  int MemberIdL() const { return Shown(MemberPosition::L).memberId; }
  int MemberIdR() const { return Shown(MemberPosition::R).memberId; }
  int CostumeIdL() const { return Shown(MemberPosition::L).costumeId; }
  int CostumeIdR() const { return Shown(MemberPosition::R).costumeId; }

  // Taps on the figures.
  void OnClickMemberL();
  void OnClickMemberR();

 private:
  static Task<> SetMemberUnit(Ref<MemberUnit> memberUnit, int memberId, int mypageCostumeId);
  MypageSettingCharaInfo Shown(MemberPosition position) const;
  Ref<MemberUnit> UnitAt(MemberPosition position) const;

  Ref<Image> _bg;
  Ref<MemberUnit> _memberUnitL;
  Ref<MemberUnit> _memberUnitR;

  MypageSettingSetChara _setChara;
  MemberCallback _onClickMember;
};

}  // namespace ostrel
