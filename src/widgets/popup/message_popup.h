// A title, a message, perhaps a warning, and up to two buttons.
#pragma once

#include <string>
#include <string_view>

#include "data/master/message_tables.h"
#include "shell/popup/base_popup.h"

namespace ostrel::AppliEnum {
enum class FontSize;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseRichText;

class MessagePopupContent : public Component {
  OSTREL_COMPONENT(MessagePopupContent, Component)

 public:
  void SetMessageByText(std::string message);
  void SetMessageByMessageId(int messageId);
  // Only the first of these shows the warning.
  void SetWarningByText(std::string message);
  void SetWarningById(int messageId);
  void SetFontSize(AppliEnum::FontSize size);
  void SetPlainDigits(bool plain);

 private:
  Ref<BaseRichText> _message;
  Ref<BaseRichText> _warning;
};

// It opens with the one button "閉じる".
class MessagePopup : public BasePopup {
  OSTREL_COMPONENT(MessagePopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/messagepopup/simplemessagepopup_prefab";

  // The close icon is the template's to show.
  enum class ShowButtonType {
    NONE,
    CLOSE_BUTTON,
    CLOSE_ICON,
    CLOSE_BUTTON_AND_ICON,
    CONFIRM_BUTTON,
    CLOSE_AND_CONFIRM,
  };

  using BasePopup::SetButtonType;
  using BasePopup::SetTitle;

  // A blank title hides the header.
  void SetTitle(int titleId);
  void SetButtonType(ShowButtonType showButtonType);
  // With the id 0, `addMessage` stands alone.
  template <class... Args>
  void SetMessage(int messageId, std::string_view addMessage = {}, const Args&... messageArgs) {
    std::string text =
        messageId < 1 ? ""
                      : MessageClientMasterAccessor::GetFormatMessage(messageId, messageArgs...);
    _messagePopupContent->SetMessageByText(text.append(addMessage));
  }
  // A blank message changes nothing.
  void SetWarning(std::string message);
  void SetFontSize(AppliEnum::FontSize size) { _messagePopupContent->SetFontSize(size); }
  // The message's figures stand as its caller wrote them, without separators.
  void SetPlainDigits(bool plain) { _messagePopupContent->SetPlainDigits(plain); }

  Callback callBackClose;
  Callback callBackConfirm;

 protected:
  Task<> OnClickPositive() override;
  Task<> OnClickClose() override;

 private:
  Ref<MessagePopupContent> _messagePopupContent;
};

}  // namespace ostrel
