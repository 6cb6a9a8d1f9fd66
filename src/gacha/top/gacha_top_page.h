// The gacha top page: a wheel of banners on the left, and for the gacha in its centre the artwork,
// the period, a button for each way of drawing it, its pick-up cards and its odds.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/rules/gacha_options.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseFocusOnScrollView;
class BaseRichText;
class GachaDrawButton;
class Image;
struct GachaTopSceneContext;

// The artwork of one gacha behind the page. Any of its pictures may be left out of a template.
class GachaBg : public Component {
  OSTREL_COMPONENT(GachaBg, Component)

 public:
  // Starts the loads without waiting for them; they end with this object.
  Task<> Initialize(int gachaId);

  int gachaId = 0;

 private:
  std::vector<Ref<Image>> _bgImage;
  OptionalRef<Image> _bgImage0Sub;
  std::vector<Ref<Image>> _characterImages;
  OptionalRef<Image> _characterImage0Sub;
  OptionalRef<Image> _logoImage;
  OptionalRef<Image> _featureImage;
};

struct GachaSelectUnitData : FocusOnCellItemData {
  int gachaId = 0;
  std::function<void(int)> onClick;
};

// A banner of the wheel. Near the centre line it grows to full size, and away from it the banners
// close up, so that the wheel reads as a drum.
class GachaSelectUnit : public FocusOnCell {
  OSTREL_COMPONENT(GachaSelectUnit, FocusOnCell)

 public:
  using Data = GachaSelectUnitData;

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void UpdatePosition(float position) override;
  void OnClick();

  // The wheel's centre line, shared by all banners.
  static inline float centerPosY = 0;

 private:
  Ref<BaseAsyncImage> _bannerImage;
  Data _data;
  int _shownGachaId = 0;
};

class GachaTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(GachaTopPrefabSceneController, BasePrefabSceneController)

 public:
  static constexpr char BG_PREFAB_PATH[] = "misc/prefabs/page/gacha/top/bg/{0}_prefab";

  void OnClickPickupButton();
  void OnClickDetailButton();
  void OnChangeGachaSelect(int index);
  void OnClickGachaSelectUnit(int index);

  // The gacha in the wheel's centre; null when none is listed.
  const GachaUtil::GachaData* FocusedGacha() const;

 private:
  Task<> OnCreate() override;
  void InitializeGachaSelect();
  Task<> InitializeGachaBg();
  void UpdateGachaBg();
  void UpdateGachaContent();
  void UpdateHeader(const GachaUtil::GachaData* data);

  Ref<BaseFocusOnScrollView> _gachaSelectScroll;
  Ref<Node> _gachaSelectSelectedRect;
  Ref<Node> _gachaBgRoot;
  std::vector<Ref<GachaBg>> _gachaBgList;
  std::vector<Ref<GachaDrawButton>> _gachaDrawButtons;
  Ref<Node> _termObj;
  Ref<BaseRichText> _termText;
  Ref<Node> _pickupInfoButton;
  Ref<Node> _detailButton;
  Ref<Node> _emptyObj;

  std::shared_ptr<GachaTopSceneContext> _context;
  std::vector<GachaUtil::GachaData> _gachaDataList;
};

}  // namespace ostrel
