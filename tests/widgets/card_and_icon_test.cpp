#include "engine/core/wait.h"
#include "engine/text/format_error.h"
#include "engine/ui/image.h"
#include "shell/loaders/sprite_loader.h"
#include "tests/fixtures/widget_test.h"
#include "widgets/card/card_detail_unit.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/count_units.h"
#include "widgets/icon/emblem_unit.h"
#include "widgets/image/base_async_image.h"

namespace ostrel {
namespace {

using enum AppliEnum::CardDisplayParamType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPlainCard = 202101;
constexpr int kRareCard = 404101;

std::shared_ptr<UserCardModel> Card(int cardId, int step = 0) {
  const auto card = std::make_shared<UserCardModel>();
  card->cardId = cardId;
  card->level = card->skillLevel = 1;
  card->exceed = card->selectedExceed = step;
  return card;
}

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

  picture->GetNode().DestroyNow();
  EXPECT_THROW(picture->Load(Bundle("202101_1")).Result(), Cancelled);
}

TEST_F(CardsAndIcons, AReusedCardShowsTheOverlayOfItsNewCard) {
  const auto unit = Make<CardUnit>("<card-unit/>");
  Await(unit->SetData({Card(kPlainCard), TYPE_3}));
  const auto plainStatus = TextsOf(unit);
  EXPECT_EQ(plainStatus.size(), 4u);
  EXPECT_TRUE(canvas->Find("blackMask")->ActiveSelf());

  Await(unit->SetData({Card(kRareCard)}));
  EXPECT_THAT(TextsOf(unit), ElementsAre("Lv 1"));
  EXPECT_FALSE(canvas->Find("blackMask")->ActiveSelf());
  unit->ChangeDsiplayParam(TYPE_3);
  EXPECT_NE(TextsOf(unit), plainStatus);
}

TEST_F(CardsAndIcons, AReusedSceneKeepsNoEffectOfTheCardBefore) {
  const auto unit = Make<CardUnit>("<card-unit-ll/>");
  const Ref<Node> holder = canvas->Find("effect_2");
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
  EXPECT_THAT(TextsOf(panel), Contains("60,000/60,000"));

  // Steps 1 to 4 share the second picture.
  panel->UpdateView(*Card(kPlainCard, 3));
  EXPECT_EQ(Shown(), Picture("202101_2"));
  panel->OnClickSwitchingButton();
  EXPECT_EQ(Shown(), Picture("202101_1"));
}

TEST_F(CardsAndIcons, AnIconWritesItsCountByTheKindOfReward) {
  const auto icon = Make<IconUnitComponent>("<icon-unit/>");
  icon->SetPackage("4-1001-3");
  EXPECT_THAT(TextsOf(icon), ElementsAre("×3"));
  icon->SetPackage("4-1001-3000");
  EXPECT_THAT(TextsOf(icon), ElementsAre("×3000"));
  icon->SetPackage("4-1001-3|1-1-500");
  EXPECT_THAT(TextsOf(icon), testing::IsEmpty());
  icon->SetData({.count = 2000, .extraRewardType = AppliEnum::ExtraRewardType::CHALLENGE_EXP_LIVE});
  EXPECT_THAT(TextsOf(icon), ElementsAre("2000"));
  icon->SetData({.rewardType = RewardType::CARD, .masterId = kRareCard, .count = 1});
  EXPECT_THAT(TextsOf(icon), IsEmpty());

  const auto info = Make<PossessionInfoUnit>("<possession-info/>");
  info->SetView({.iconUnitData = {.isShowCount = false}, .possessionValue = 5, .afterValue = 2});
  EXPECT_THAT(TextsOf(info), ElementsAre("所持数", "5", "消費後", "2"));
  EXPECT_THROW(Await(Make<EmblemUnit>("<emblem-unit/>")->SetData({"1_x"})), FormatError);
}

}  // namespace
}  // namespace ostrel
