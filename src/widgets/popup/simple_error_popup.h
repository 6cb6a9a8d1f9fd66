// An error whose message follows from the server's result code.
#pragma once

#include <string>

#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

class BaseRichText;

// Closing it before the tutorial is complete leads to the title page, without `callBackClose`.
class SimpleErrorPopup : public BasePopup {
  OSTREL_COMPONENT(SimpleErrorPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/simpleerrorpopup_prefab";

  using ShowButtonType = SimpleErrorButtons;
  using BasePopup::SetTitle;

  void SetData(int titleId, int errorMessageId, const std::string& addMessage,
               ShowButtonType showButtonType);
  void SetTitle(int titleId);
  void SetMessageData(int serverErrorCode, const std::string& addMessage);
  void SetTitleMessage(std::string title, std::string message);
  void SetMessage(std::string message);
  void SetButtonType(ShowButtonType showButtonType);

  Callback callBackClose;
  Callback callBackConfirm;

 private:
  Task<> OnClickPositive() override;
  Task<> OnClickClose() override;

  Ref<BaseRichText> _description;
};

}  // namespace ostrel
