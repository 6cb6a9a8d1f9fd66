/*
 * Runs the gacha top page: a wheel of banners, a background for each gacha, and the draw buttons,
 * period and header counters of the gacha in focus. The list of gachas comes from the scene
 * context and keeps its order, so an index in the wheel is also an index in _gachaDataList.
 * FocusedGacha turns the wheel's index into the gacha, and the rest of the page is derived from
 * it. A change on the wheel switches the background and the content, while a change of the
 * player's tickets redraws the content alone.
 */
#include "gacha/top/gacha_top_page.h"

#include <fmt/format.h>

#include "data/common/appli_date_time_util.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_obverver.h"
#include "data/stores/user_info.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/date_format.h"
#include "engine/ui/image.h"
#include "gacha/draw/gacha_draw_button.h"
#include "gacha/gacha_top_scheduler.h"
#include "gacha/top/gacha_pickup_card_popup.h"
#include "shell/doors/gacha_doors.h"
#include "shell/header/appli_header.h"
#include "shell/header/appli_header_manager.h"
#include "shell/loaders/gacha_loader.h"
#include "shell/page/load_template.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/image/base_async_image.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GachaBg, _bgImage, _bgImage0Sub, _characterImages, _characterImage0Sub, _logoImage,
                _featureImage);
OSTREL_REGISTER(GachaSelectUnit, _bannerImage, OnClick);
OSTREL_REGISTER(GachaTopPrefabSceneController, _gachaSelectScroll, _gachaSelectSelectedRect,
                _gachaBgRoot, _gachaDrawButtons, _termObj, _termText, _pickupInfoButton,
                _detailButton, _emptyObj, OnClickPickupButton, OnClickDetailButton);

// --- The artwork ---

Task<> GachaBg::Initialize(int id) {
  gachaId = id;
  // Tied to the destruction of this background, so that a load can be given up when its images are
  // gone.
  const CancellationToken ct = DestroyToken();
  for (std::size_t i = 0; i < _bgImage.size(); ++i) {
    // The pictures are numbered from 1, so the image at index 0 gets picture 1.
    LoaderGacha::LoadBg(id, static_cast<int>(i) + 1, _bgImage[i], ct);
  }
  // The sub images repeat picture 1. They, the logo and the feature image are optional, so a
  // background prefab may leave them out.
  if (_bgImage0Sub) LoaderGacha::LoadBg(id, 1, _bgImage0Sub, ct);
  for (std::size_t i = 0; i < _characterImages.size(); ++i) {
    LoaderGacha::LoadCharacter(id, static_cast<int>(i) + 1, _characterImages[i], ct);
  }
  if (_characterImage0Sub) LoaderGacha::LoadCharacter(id, 1, _characterImage0Sub, ct);
  if (_logoImage) LoaderGacha::LoadLogo(id, _logoImage, ct);
  if (_featureImage) LoaderGacha::LoadFeature(id, _featureImage, ct);
  return {};
}

// --- The wheel ---

void GachaSelectUnit::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  _data = ItemAs<Data>(*itemData);
  // The banner is loaded only when the cell changes to another gacha. _data is replaced before
  // this return, because the index and the callback can differ even for the same gacha.
  if (std::exchange(_shownGachaId, _data.gachaId) == _data.gachaId) return;
  _bannerImage->Load(fmt::format("misc/textures/banner/s1/banner_gacha_{}_png", _data.gachaId));
}

// Places and scales a banner by its position on the wheel, where 0.5 is the middle. Before the
// correction below, y runs evenly from size at position 0 to -size at position 1.
void GachaSelectUnit::UpdatePosition(float position) {
  const float size = scrollSize;
  const float d = std::abs(position - 0.5f);
  constexpr float kNear = 1.0f / 9;
  // The scale falls evenly from 1 in the middle to 0.8 at a distance of 1/9 and stays there. At
  // position 5/9 the distance is 1/18, which gives about 0.9.
  const float scale = d < kNear ? 1 - 0.19999999f * std::min(d / kNear, 1.0f) : 0.8f;
  GetNode().SetLocalScale({scale, scale, 1});
  float y = size - 2 * size * std::clamp(position, 0.0f, 1.0f);
  if (position > 0.5f) {
    // Past a distance of 1/9 the banners are smaller, so the way beyond that edge shrinks by the
    // same scale and the gaps stay in proportion. With size 900 the edge is at -200, and position
    // 1 moves from -900 to -200 - 0.8 * 700 = -760.
    const float edge = size - 2 * size * (11.0f / 18);
    if (y < edge) y = edge - scale * (edge - y);
  } else {
    const float edge = size - 2 * size * (7.0f / 18);
    if (y > edge) y = edge + scale * (y - edge);
  }
  GetNode().SetAnchoredPosition({0, centerPosY + y});
  // The banner in the middle lies over its neighbours.
  if (d < kNear / 2) GetNode().SetAsLastSibling();
}

void GachaSelectUnit::OnClick() {
  if (_data.onClick) _data.onClick(_data.id);
}

// --- The page ---

Task<> GachaTopPrefabSceneController::OnCreate() {
  _context = GetSceneContext<GachaTopSceneContext>();
  // Opened without a context, the page works on a default one, so the reads below need no null
  // check.
  if (!_context) _context = std::make_shared<GachaTopSceneContext>();
  _gachaDataList = GachaUtil::GetGachaDataList(_context->gachaIdList);
  // The wheel comes first, because InitializeGachaBg asks it which background to show.
  InitializeGachaSelect();
  co_await InitializeGachaBg();
  // The header shows a ticket count, so the content is redrawn when the tickets change.
  ServerObverver::UserTicket::ObserveUserTicket.Subscribe(this, [this] { UpdateGachaContent(); });
}

void GachaTopPrefabSceneController::InitializeGachaSelect() {
  // Shared by all the units, and needed before the scroll is initialized, as UpdatePosition places
  // the banners around it.
  GachaSelectUnit::centerPosY = _gachaSelectSelectedRect->AnchoredPosition().y;
  std::vector<GachaSelectUnit::Data> records;
  int initIndex = 0;
  for (std::size_t i = 0; i < _gachaDataList.size(); ++i) {
    GachaSelectUnit::Data record;
    // The index in _gachaDataList, not the gacha's own id. A click hands it back to
    // OnClickGachaSelectUnit, which passes it on to the scroll.
    record.id = static_cast<int>(i);
    record.gachaId = _gachaDataList[i].dtoGacha->id;
    record.onClick = Bind(this, &Self::OnClickGachaSelectUnit);
    if (record.gachaId == _context->initGachaId) initIndex = record.id;
    records.push_back(std::move(record));
  }
  _gachaSelectScroll->GetNode().SetActive(!records.empty());
  _gachaSelectSelectedRect->SetActive(!records.empty());
  _gachaSelectScroll->Initialize(std::move(records), initIndex);
  _gachaSelectScroll->SetOnChangeCallback(Bind(this, &Self::OnChangeGachaSelect));
  // The callback is set only after the scroll is initialized, so the content for the first
  // selection is filled by this direct call.
  UpdateGachaContent();
}

Task<> GachaTopPrefabSceneController::InitializeGachaBg() {
  const int current = _gachaSelectScroll->CurrentIndex();
  _gachaBgList.clear();
  std::map<std::string, AssetPtr<Template>> cache;
  std::vector<Task<>> loads;
  for (std::size_t i = 0; i < _gachaDataList.size(); ++i) {
    const DTOGacha& gacha = *_gachaDataList[i].dtoGacha;
    // Gachas with the same bgPrefab share one loaded template, but each gets its own instance. The
    // reference stays valid across the co_await, since a std::map does not move its elements.
    AssetPtr<Template>& source = cache[gacha.bgPrefab];
    if (!source) {
      source = co_await LoadTemplate(
          fmt::format("misc/prefabs/page/gacha/top/bg/{}_prefab", gacha.bgPrefab));
    }
    const Ref<GachaBg> bg = source->Instantiate<GachaBg>(_gachaBgRoot);
    bg->GetNode().SetActive(static_cast<int>(i) == current);
    _gachaBgList.push_back(bg);
    loads.push_back(bg->Initialize(gacha.id));
  }
  co_await WhenAll(std::move(loads));
}

void GachaTopPrefabSceneController::UpdateGachaBg() {
  const auto* focused = FocusedGacha();
  // With no gacha in focus all the backgrounds are hidden.
  for (const auto& bg : _gachaBgList) {
    bg->GetNode().SetActive(focused && bg->gachaId == focused->dtoGacha->id);
  }
}

// Null when the list is empty or the wheel's index lies outside it, so callers have to check. The
// pointer leads into _gachaDataList and holds only while that list is unchanged.
const GachaUtil::GachaData* GachaTopPrefabSceneController::FocusedGacha() const {
  const int index = _gachaSelectScroll->CurrentIndex();
  if (index < 0 || index >= std::ssize(_gachaDataList)) return nullptr;
  return &_gachaDataList[index];
}

void GachaTopPrefabSceneController::UpdateGachaContent() {
  const GachaUtil::GachaData* data = FocusedGacha();
  _emptyObj->SetActive(data == nullptr);
  _detailButton->SetActive(data != nullptr);
  if (!data) {
    // Nothing is on offer: no banner, button, period or pick-up.
    _termObj->SetActive(false);
    _pickupInfoButton->SetActive(false);
    for (const auto& button : _gachaDrawButtons) button->GetNode().SetActive(false);
    // Null leads to an empty list of counters, which replaces those of the gacha shown before.
    UpdateHeader(nullptr);
    return;
  }
  const DTOGacha& gacha = *data->dtoGacha;

  const bool beginner = gacha.type == "Beginner";
  // A beginner gacha shows its period even when isTermHidden is set, because its end differs from
  // player to player.
  _termObj->SetActive(gacha.isTermHidden == 0 || beginner);
  DateTime end = AppliDateTimeUtil::StringToDateTime(gacha.endAt);
  if (beginner) {
    // Counted from the end of the player's tutorial instead of from endAt. If the constant were 7,
    // a tutorial completed on the 1st at 10:00 would give the 8th at 10:00.
    end = AppliDateTimeUtil::StringToDateTime(ServerData::userInfo->user->tutorialCompletedAt) +
          std::chrono::days(ConstantMasterAccessor::GetIntValue(ConstantId::kBeginnerDays));
  }
  _termText->SetText(FormatDate(end, "yyyy/MM/dd HH:mmまで"));

  for (std::size_t i = 0; i < _gachaDrawButtons.size(); ++i) {
    // The page has a fixed set of buttons, and option i goes to button i. Buttons without an
    // option are hidden, and options beyond the last button are not shown.
    const bool has = i < data->dtoGachaDetailList.size();
    _gachaDrawButtons[i]->GetNode().SetActive(has);
    if (has) _gachaDrawButtons[i]->SetData({data->dtoGacha, data->dtoGachaDetailList[i]});
  }

  bool pickup = false;
  for (const auto& bundle : MasterDataAccessor::gachaBundle.All(gacha.id)) {
    // GetPickupCardIdList applies the same condition to bundles, so the button stays hidden when
    // that list would have no bundle to read.
    pickup = pickup || bundle->pickUp > 0;
  }
  _pickupInfoButton->SetActive(pickup);
  UpdateHeader(data);
}

void GachaTopPrefabSceneController::UpdateHeader(const GachaUtil::GachaData* data) {
  int ticketId = 0, pointId = 0;
  if (data) {
    for (const auto& option : data->dtoGachaDetailList) {
      // The header has room for one ticket and one point item here. When options name different
      // ones, the last option decides.
      if (option->ticketId >= 1) ticketId = option->ticketId;
      // The value serves as an item id below, not as an amount.
      if (option->addGachaPoint >= 1) pointId = option->addGachaPoint;
    }
  }
  std::vector<ItemCountUnit::Data> counters;
  if (ticketId) {
    counters.push_back({.rewardData = {.rewardType = RewardType::TICKET, .masterId = ticketId},
                        .count = ServerData::userTicket->GetTicketCount(ticketId)});
  }
  if (pointId) {
    counters.push_back({.rewardData = {.rewardType = RewardType::ITEM, .masterId = pointId},
                        .count = ServerData::userItem->GetNumberByItemId(pointId)});
  }
  AppliHeaderManager::instance->header()->SetItemCount(counters);
}

void GachaTopPrefabSceneController::OnChangeGachaSelect(int) {
  UpdateGachaBg();
  UpdateGachaContent();
}

void GachaTopPrefabSceneController::OnClickGachaSelectUnit(int index) {
  // Only moves the wheel. The background and the content are switched in OnChangeGachaSelect.
  _gachaSelectScroll->SetSelectCell(index, 0.35f);
}

void GachaTopPrefabSceneController::OnClickPickupButton() {
  const auto* data = FocusedGacha();
  if (!data) return;
  ShowPopup<GachaPickupCardPopup>(GachaPickupCardPopup::Data{.gachaId = data->dtoGacha->id});
}

void GachaTopPrefabSceneController::OnClickDetailButton() {
  const auto* data = FocusedGacha();
  if (data) GachaDoor::ShowGachaInfoPopup(data->dtoGacha->id);
}

}  // namespace ostrel
