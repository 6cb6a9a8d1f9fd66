/*
 * Fills the rows of the news from notices. A title's new mark is fixed when its data is built, not
 * when the cell is drawn, so reading a notice changes the mark only once the data is built again.
 * The category number picks a label and a colour index, which the cell looks up in its own
 * colours.
 */
#include "mypage/news/information_cells.h"

#include "data/common/appli_date_time_util.h"
#include "data/saves/local_save_information.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "mypage/information_define.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// The defaults serve an unknown category: no text, and the first colour.
struct CategoryLook {
  const char* text = "";
  int color = 0;
};

// In the order of InformationDefine::CategoryType.
constexpr CategoryLook kCategories[] = {{"ガチャ", 2},       {"イベント", 2}, {"キャンペーン", 2},
                                        {"アップデート", 1}, {"お知らせ", 1}, {"重要", 3},
                                        {"メンテナンス", 4}, {"不具合", 4}};

}  // namespace

OSTREL_REGISTER(InformationTitleCell, _dateText, _titleText, _newIcon, _categoryText,
                _categoryImage, _limitedReleaseCategoryObj, _categoryColors);
OSTREL_REGISTER(InformationBannerCell, _image);

// The row must not be null, as its read state is looked up at once.
InformationTitleData::InformationTitleData(Row<InformationModel> notice)
    : notice(notice), IsNew(!LocalSaveInformation::Instance().IsRead(*notice)) {}

void InformationTitleCell::SetData(const InformationTitleData& data) {
  const InformationModel& notice = *data.notice;
  _newIcon->SetActive(data.IsNew);
  _titleText->SetText(notice.title);
  _dateText->SetText(
      FormatDate(AppliDateTimeUtil::StringToDateTime(notice.startAt), "yyyy/MM/dd HH:mm"));
  _limitedReleaseCategoryObj->SetActive(InformationDefine::IsLimitedRelease(notice));

  // Category 5 gives 重要 with colour 3, while -1 or 8 lies outside the table and takes the
  // defaults.
  const bool isKnown = notice.category >= 0 && notice.category < std::ssize(kCategories);
  const CategoryLook look = isKnown ? kCategories[notice.category] : CategoryLook();
  _categoryText->SetText(look.text);
  _categoryImage->SetFill(_categoryColors.at(look.color));
}

void InformationBannerCell::Show(const InformationBannerData& data) {
  _image->SetSprite(data.BannerSprite);
}

}  // namespace ostrel
