// A heading and a text that explain something.
#pragma once

#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;

class ExplainPopup : public BasePopup {
  OSTREL_COMPONENT(ExplainPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/explainpopup_prefab";

  void Initialize(std::string title, std::string body);

 private:
  Ref<BaseRichText> _textTitle;
  Ref<BaseRichText> _textBody;
};

}  // namespace ostrel
