/*
 * Drives the card, image, icon and count widgets through the fixture's canvas and checks the
 * sprites, texts and active nodes they end up with. Several tests feed one widget twice or more,
 * because leftovers of the earlier data are what they look for: an overlay, an effect node, a
 * count. Work that takes time is awaited or given simulated seconds before the canvas is read. The
 * last test fills several widgets first and then compares them together.
 */
#include "engine/core/wait.h"
#include "engine/scene/component_type.h"
#include "engine/text/format_error.h"
#include "engine/ui/image.h"
#include "shell/loaders/sprite_loader.h"
#include "tests/fixtures/widget_test.h"
#include "tools/drive/sight.h"
#include "widgets/card/card_detail_unit.h"
#include "widgets/card/card_unit.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/icon/count_units.h"
#include "widgets/icon/emblem_unit.h"
#include "widgets/image/base_async_image.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/text/rank_reward_caption.h"

namespace ostrel {
namespace {

using enum AppliEnum::CardDisplayParamType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Its pictures are the bundles 202101_1 and 202101_2. In the large card scene it brings no effect
// node, while kRareCard brings one.
constexpr int kPlainCard = 202101;
constexpr int kRareCard = 404101;

// The step goes into both exceed and selectedExceed, so the picture chosen for the card is that of
// the highest step it has reached.
std::shared_ptr<UserCardModel> Card(int cardId, int step = 0) {
  const auto card = std::make_shared<UserCardModel>();
  card->cardId = cardId;
  card->level = card->skillLevel = 1;
  card->exceed = card->selectedExceed = step;
  return card;
}

// Picture loads a sprite past the widgets and Shown reads the one on the canvas, so comparing the
// two tells which bundle a widget ended on. Shown lets 0.2 seconds pass first and takes the first
// BaseAsyncImage it finds, so a test should have just one that matters.
class CardsAndIcons : public WidgetTest {
 protected:
  AssetPtr<Sprite> Picture(const std::string& name) {
    return Await(SpriteLoader::LoadImageFromAssetBundlePath(Bundle(name), nullptr));
  }
  static std::string Bundle(const std::string& name) {
    return "misc/textures/card/l/" + name + "_png";
  }
  AssetPtr<Sprite> Shown() {
    StepSeconds(0.2);
    return canvas->GetComponentInChildren<BaseAsyncImage>()->image()->GetSprite();
  }
};

TEST_F(CardsAndIcons, OnlyTheLatestLoadOfAnImageFinishes) {
  const auto picture = Make<BaseAsyncImage>("<async-image size='100'/>");
  // Neither load is awaited here, so the second starts while the first is still pending and takes
  // its place. The first task then ends in Cancelled instead of completing quietly.
  const Task<> first = picture->Load(Bundle("202101_1"));
  const Task<> second = picture->Load(Bundle("202101_2"));
  EXPECT_TRUE(canvas->Find("loadingLayer")->ActiveSelf());
  EXPECT_THROW(Await(first), Cancelled);
  Await(second);
  EXPECT_EQ(Shown(), Picture("202101_2"));
  EXPECT_FALSE(canvas->Find("loadingLayer")->ActiveSelf());

  // A loader whose picture is in memory may have finished before the widget hears of it.
  Await(picture->Load(WithoutResult(
      SpriteLoader::LoadImageFromAssetBundlePath(Bundle("202101_2"), picture->image()))));
  EXPECT_EQ(Shown(), Picture("202101_2"));

  // The reference outlives its node, so Load can still be called; its result is Cancelled at once,
  // with no frame stepped.
  picture->GetNode().DestroyNow();
  EXPECT_THROW(picture->Load(Bundle("202101_1")).Result(), Cancelled);
}

TEST_F(CardsAndIcons, AReusedCardShowsTheOverlayOfItsNewCard) {
  const auto unit = Make<CardUnit>("<card-unit/>");
  Await(unit->SetData({Card(kPlainCard), TYPE_3}));
  const auto plainStatus = TextsOf(unit);
  EXPECT_EQ(plainStatus.size(), 4u);
  EXPECT_TRUE(canvas->Find("blackMask")->ActiveSelf());

  // No display type is passed this time, so the card falls back to its level alone and the mask
  // must go.
  Await(unit->SetData({Card(kRareCard)}));
  EXPECT_THAT(TextsOf(unit), ElementsAre("Lv 1"));
  EXPECT_FALSE(canvas->Find("blackMask")->ActiveSelf());
  // The overlay is asked for again on the same unit. Texts equal to plainStatus would mean that it
  // still describes the first card.
  unit->ChangeDsiplayParam(TYPE_3);
  EXPECT_NE(TextsOf(unit), plainStatus);
}

TEST_F(CardsAndIcons, AReusedSceneKeepsNoEffectOfTheCardBefore) {
  const auto unit = Make<CardUnit>("<card-unit-ll/>");
  const Ref<Node> holder = canvas->Find("effect_2");
  // Two rounds with the same card: if SetData added an effect without removing the last one, the
  // holder would have two children.
  for (int round = 0; round < 2; ++round) Await(unit->SetData({Card(kRareCard)}));
  EXPECT_EQ(holder->ChildCount(), 1);
  EXPECT_TRUE(holder->ActiveSelf());

  Await(unit->SetData({Card(kPlainCard)}));
  EXPECT_EQ(holder->ChildCount(), 0);
  EXPECT_FALSE(holder->ActiveSelf());
}

TEST_F(CardsAndIcons, TheDetailPanelStartsAtThePictureOfTheSelectedStep) {
  const auto panel = Make<CardDetailUnit>("<card-detail-unit/>");
  panel->UpdateView(kRareCard);
  EXPECT_THAT(TextsOf(panel), Contains("60000/60000"));

  // Steps 1 to 4 share the second picture.
  panel->UpdateView(*Card(kPlainCard, 3));
  EXPECT_EQ(Shown(), Picture("202101_2"));
  // Step 3 opened the panel on picture 2, so one press of the switch leads to picture 1.
  panel->OnClickSwitchingButton();
  EXPECT_EQ(Shown(), Picture("202101_1"));
}

TEST_F(CardsAndIcons, AnIconWritesItsCountByTheKindOfReward) {
  const auto icon = Make<IconUnitComponent>("<icon-unit/>");
  icon->SetPackage("4-1001-3");
  EXPECT_THAT(TextsOf(icon), ElementsAre("×3"));
  icon->SetPackage("4-1001-3000");
  EXPECT_THAT(TextsOf(icon), ElementsAre("×3000"));
  // Two rewards, parted by the bar, have no single count to write, so the ×3000 from before must
  // disappear.
  icon->SetPackage("4-1001-3|1-1-500");
  EXPECT_THAT(TextsOf(icon), testing::IsEmpty());
  // This kind of reward writes the bare number, without the × that the packages above get.
  icon->SetData({.count = 2000, .extraRewardType = AppliEnum::ExtraRewardType::CHALLENGE_EXP_LIVE});
  EXPECT_THAT(TextsOf(icon), ElementsAre("2000"));
  // A single card shows no count, and the 2000 of the previous data must not stay behind.
  icon->SetData({.rewardType = RewardType::CARD, .masterId = kRareCard, .count = 1});
  EXPECT_THAT(TextsOf(icon), IsEmpty());

  const auto info = Make<PossessionInfoUnit>("<possession-info/>");
  // With the icon's own count hidden, the texts are just the two labels and their values.
  info->SetView({.iconUnitData = {.isShowCount = false}, .possessionValue = 5, .afterValue = 2});
  EXPECT_THAT(TextsOf(info), ElementsAre("所持数", "5", "消費後", "2"));
  // The x cannot be read as a number, and the error comes out through the awaited task.
  EXPECT_THROW(Await(Make<EmblemUnit>("<emblem-unit/>")->SetData({"1_x"})), FormatError);
}

// The counts, gauges and choosers that every screen shares write their figures plain, and the
// drive's check of written forms takes them as their screens write them.
TEST_F(CardsAndIcons, TheSharedCountsWriteTheirFiguresPlain) {
  const auto count = Make<ItemCountUnit>("<item-count/>");
  Await(count->UpdateView({.count = 12000}));
  const auto change = Make<IconBeforeAfterUnit>("<icon-before-after/>");
  Await(change->SetData("", 1500, 2500));
  const auto spend = Make<PossessionInfoUnit>("<possession-info/>");
  spend->SetView(
      {.iconUnitData = {.isShowCount = false}, .possessionValue = 3000, .consumValue = 2700});
  const auto left = Make<PossessionInfoUnit>("<possession-info/>");
  left->SetView(
      {.iconUnitData = {.isShowCount = false}, .possessionValue = 3000, .afterValue = 1200});
  const auto gauge = Make<CommonGauge>("<gauge _textType='CENTER'/>");
  // The arguments are minimum, maximum and value, which the gauge writes as 1500/60000.
  gauge->SetValue(0, 60000, 1500);
  const auto chooser = Make<SelectionInputNumberUnit>("<number-chooser _isfraction='true'/>");
  chooser->SetMinMax(1000, 5000);
  const auto caption = Make<RankRewardCaption>("<rank-reward-caption/>");
  const DataConvertUtil::RewardData diamonds{
      .rewardType = RewardType::CURRENCY, .masterId = 110001001, .number = 1200};
  // The upper bound is exclusive: 1000 and 3000 are written as 1000〜2999. Without an upper bound,
  // as further down, the range stays open at its end.
  caption->Show("かけだし2", 1000, 3000, std::span(&diamonds, 1));

  const std::pair<Ref<Component>, std::vector<std::string>> cases[] = {
      {count, {"12000"}},        {change, {"1500", "2500"}},
      {spend, {"3000", "2700"}}, {left, {"3000", "1200"}},
      {gauge, {"1500/60000"}},   {caption, {"かけだし2", "ファン1000〜2999人", "ダイヤ×1200"}},
  };
  // Only the figures have to be among the texts, since a widget may also write labels of its own.
  // The type name tells which case failed.
  for (const auto& [widget, texts] : cases) {
    EXPECT_THAT(TextsOf(widget), testing::IsSupersetOf(texts)) << widget->Type().Name();
  }
  EXPECT_THAT(TextsOf(chooser), Contains("1000/5000"));
  EXPECT_EQ(RankRewardCaption::FanRangeText("ファン", 435000, std::nullopt), "ファン435000人〜");
  // The widgets made above are still on the canvas, and this gives them time to settle before the
  // drive looks at what is in sight.
  StepSeconds(0.1);
  EXPECT_THAT(drive::FiguresOutOfFormInSight(), IsEmpty());
}

}  // namespace
}  // namespace ostrel
