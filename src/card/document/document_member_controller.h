// The documents' member tab: her figure, name and voice over her profile and relations, chosen in
// the strip at the foot.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class DocumentMemberGroup;
class DocumentMemberProfile;
class Image;
class MemberSelectFooter;
class MemberUnit;
class TabController;

class DocumentMemberController : public Component {
  OSTREL_COMPONENT(DocumentMemberController, Component)

 public:
  Task<> Initialize(int initMemberId);
  Task<> UpdateMember(int memberId);
  void UpdateContent(int index);
  void OnClickTab(int index);
  void OnChangeMember();

 private:
  Ref<MemberUnit> _memberUnit;
  Ref<Image> _imageName;
  Ref<BaseRichText> _textCatchphrase;
  Ref<BaseRichText> _textCv;
  Ref<TabController> _tabController;
  Ref<DocumentMemberProfile> _tabContentProfile;
  Ref<DocumentMemberGroup> _tabContentGroup;
  Ref<MemberSelectFooter> _memberSelectFooter;
  int _memberId = 0;
};

}  // namespace ostrel
