// One entry of a member's profile: its title and value, or a lock until the story opens it, which
// tells how when tapped.
#pragma once

#include "data/master/member_tables.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;

class DocumentMemberProfileUnit : public Component {
  OSTREL_COMPONENT(DocumentMemberProfileUnit, Component)

 public:
  void SetView(DtoPtr<DTOMemberPersonalDetail> row, bool isReleased);
  // No row: a title and value left empty.
  void SetBlank();
  void OnClick();

 private:
  Ref<BaseRichText> _textTitle;
  Ref<BaseRichText> _textValue;
  Ref<Node> _lockObj;
  DtoPtr<DTOMemberPersonalDetail> _master;
};

}  // namespace ostrel
