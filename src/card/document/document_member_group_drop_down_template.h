// A row of the relations' drop-down: a locked one is grey, with a lock that tells how to open it.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class Text;

class DocumentMemberGroupDropDownTemplate : public Component {
  OSTREL_COMPONENT(DocumentMemberGroupDropDownTemplate, Component)

 public:
  void UpdateItemView();
  void OnClickLock();

 private:
  void Update() override;
  Ref<Text> Label() const;

  Ref<Node> _lockObj;
};

}  // namespace ostrel
