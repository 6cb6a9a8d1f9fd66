// A member's profile on the documents' first tab: the fixed entries, those of her own, and her
// description.
#pragma once

#include "data/api/models/card_models.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class DocumentMemberProfileUnit;

class DocumentMemberProfile : public Component {
  OSTREL_COMPONENT(DocumentMemberProfile, Component)

 public:
  void UpdateView(int memberId, const Rows<UserMemberPersonalModel>& models);

 private:
  Ref<DocumentMemberProfileUnit> _unitHeight;
  Ref<DocumentMemberProfileUnit> _unitWeight;
  Ref<DocumentMemberProfileUnit> _unitBirthday;
  Ref<DocumentMemberProfileUnit> _unitAge;
  Ref<BaseRichText> _textDescription;
  Ref<Node> _unitParent;
  Ref<DocumentMemberProfileUnit> _unitPrefab;
};

}  // namespace ostrel
