/*
 * Turns the received presents into cells, in the order given, and shows either the list or the
 * empty notice, with the count out of 100.
 */
#include "mypage/present/present_box_history_popup.h"

#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "mypage/present/present_box_cell.h"
#include "widgets/scroll/scroll_rect_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(PresentBoxHistoryPopup, _textCount, _noneObj, _scrollRectView);

void PresentBoxHistoryPopup::Initialize(Rows<UserPresentModel> presents) {
  _noneObj->SetActive(presents.empty());
  _scrollRectView->SetActive(!presents.empty());
  std::vector<PresentBoxCell::Data> records;
  for (const auto& present : presents) {
    auto& record = records.emplace_back(PresentBoxCell::Data::From(*present));
    // Blanks the cell's copy alone; actionReceive stays unset too, so a cell here has nothing to
    // receive.
    record.expiredAt.clear();
  }
  _scrollRectView->SetItems(std::move(records));
  _textCount->SetText(Format("{0}/100", presents.size()));
}

}  // namespace ostrel
