// The rows of the news: a notice's title, and its banner.
#pragma once

#include <vector>

#include "data/api/models/home_models.h"
#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class Image;
class Panel;
class Sprite;

// Whether it is new is settled when the row is made.
struct InformationTitleData {
  explicit InformationTitleData(Row<InformationModel> notice);

  Row<InformationModel> notice;
  bool IsNew = false;
};

// Also the heading of the article page.
class InformationTitleCell : public ListCell<InformationTitleData> {
  OSTREL_COMPONENT(InformationTitleCell, ScrollRectViewCell)

 public:
  void SetData(const InformationTitleData& data);

 private:
  void Show(const InformationTitleData& data) override { SetData(data); }

  Ref<BaseRichText> _dateText;
  Ref<BaseRichText> _titleText;
  Ref<Node> _newIcon;
  Ref<BaseRichText> _categoryText;
  Ref<Panel> _categoryImage;
  Ref<Node> _limitedReleaseCategoryObj;
  // For an unknown category, then updates, offers, what is important, and trouble.
  std::vector<Color> _categoryColors;
};

struct InformationBannerData {
  Row<InformationModel> notice;
  AssetPtr<Sprite> BannerSprite;
};

class InformationBannerCell : public ListCell<InformationBannerData> {
  OSTREL_COMPONENT(InformationBannerCell, ScrollRectViewCell)

  void Show(const InformationBannerData& data) override;

  Ref<Image> _image;
};

}  // namespace ostrel
