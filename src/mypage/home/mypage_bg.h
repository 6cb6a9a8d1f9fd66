// What lies behind the home page's controls: the player's designs, and the member who greets.
#pragma once

#include <functional>
#include <vector>

#include "data/master/mypage_tables.h"
#include "mypage/home/mypage_bg_cell.h"

namespace ostrel::AppliEnum {
enum class MypageConciergeType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseRichText;
class MessageComponent;

class MypageBg : public Component {
  OSTREL_COMPONENT(MypageBg, Component)

 public:
  // Is told whether there is more than one design.
  using MultiCallback = std::function<void(bool)>;

  Task<> Initialize(bool isExistInformation, bool isExistPresent, MultiCallback isMultiBg);
  // After the player's designs have changed.
  Task<> UpdateInfo(MultiCallback isMultiBg);
  // Fades to the next design, if there is another.
  Task<> ChangeNext();

  // Members mention unread news and waiting presents.
  void SetExistInformation(bool isExist) { _isExistInformation = isExist; }
  void SetExistPresent(bool isExist) { _isExistPresent = isExist; }

 private:
  enum class BufferType { A, B };
  using MemberPosition = MypageBgCell::MemberPosition;

  void UpdateSetting();
  const MypageSettingPageInfo& CurrentPage() const { return _pageInfos[_currentPageIndex]; }
  bool HasSeveralPages() const { return _pageInfos.size() > 1; }
  Ref<MypageBgCell> FrontCell() const;
  Task<> DrawFrontCell();
  Task<> ChangeBg();

  void InitializeVoice(const MypageSettingPageInfo& page);
  void OnClickMember(int memberId, MemberPosition position);
  void UpdateVoice(int memberId);
  void PlayFirstFitting(const DtoVector<DTOConciergeMypageType>& types, int memberId);
  bool CheckPlayMessage(int consiergeTypeId, int memberId);
  bool PlayMessage(AppliEnum::MypageConciergeType type, int memberId);
  Task<> PlayVoice(int memberId, DtoPtr<DTOConciergeMypageMember> line);
  void ClearMessage();

  Ref<MypageBgCell> _bgCell_A;
  Ref<MypageBgCell> _bgCell_B;
  Ref<CanvasGroup> _canvasGroupBgCell_A;
  Ref<CanvasGroup> _canvasGroupBgCell_B;
  Ref<Node> _messageBoxObj;
  Ref<BaseRichText> _memberName;
  Ref<MessageComponent> _memberMessage;
  float _fadeDuration = 0.3f;

  bool _isRandom = false;
  // Never empty once initialised.
  std::vector<MypageSettingPageInfo> _pageInfos;
  int _currentPageIndex = 0;
  BufferType _currentBuffer = BufferType::A;
  MemberPosition _currentPosition = MemberPosition::L;
  bool _isExistInformation = false;
  bool _isExistPresent = false;
  // Each greeting cancels the one before, which may still be loading its face.
  CancellationSource _greeting;
};

}  // namespace ostrel
