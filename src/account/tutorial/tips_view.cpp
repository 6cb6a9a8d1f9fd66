/*
 * Loads the pages of the category, hands them to the scroll view and keeps one button in step with
 * the position. `_isNext` is the shared state: UpdateButton sets both it and the label, and a
 * click acts on it.
 */
#include "account/tutorial/tips_view.h"

#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "widgets/button/base_rich_text_button.h"
#include "widgets/popup/tips_popup.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {

OSTREL_REGISTER(TipsViewController, _scroll, _button, OnClickButton);

Task<> TipsViewController::OnCreate() {
  _context = GetViewContext<TipsViewContext>();
  // Without a context it shows category 0, unforced.
  if (!_context) _context = std::make_shared<TipsViewContext>();
  _scroll->SetActive(false);
  std::vector<TipsPage> pages = co_await LoadTipsPages(_context->categoryId);
  _scroll->SetActive(true);
  _scroll->SetOnChangeCallback(Bind(this, &TipsViewController::OnChange));
  _scroll->Initialize(std::move(pages));
  UpdateButton();
}

void TipsViewController::OnChange(int) {
  UpdateButton();
}

void TipsViewController::UpdateButton() {
  // Forced with three pages, the button reads next, next, close; unforced, it closes from any
  // page.
  _isNext = _context->isForceShow && !_scroll->IsLastCell();
  _button->SetText(_isNext ? "次へ" : "閉じる");
}

void TipsViewController::OnClickButton() {
  if (_isNext) {
    _scroll->OnClickNext();
  } else {
    Close(Status::SUCCESS_CLOSE);
  }
}

}  // namespace ostrel
