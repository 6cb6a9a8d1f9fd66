// The board's terms, which the player agrees to before the first post of each version.
#pragma once

#include "engine/core/task.h"
#include "widgets/popup/scroll_text_popup.h"

namespace ostrel {

// The board's terms. The window's buttons close it: OK agrees to the version that the table holds
// now, and any other close declines.
class TermsOfBbsPopup : public ScrollTextPopup {
  OSTREL_COMPONENT(TermsOfBbsPopup, ScrollTextPopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/guild/home/popup/termsofbbspopup_prefab";

  void Initialize(Callback confirmed, Callback canceled);
  // The terms alone, in a popup of their own over this one.
  Task<> OnClickTerms();

 protected:
  Task<> OnClose(CloseType closeType) override;

 private:
  Callback _callBackConfirmed;
  Callback _callBackCanceled;
};

}  // namespace ostrel
