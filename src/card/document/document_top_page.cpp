#include "card/document/document_top_page.h"

#include <algorithm>

#include "card/card_page_schedulers.h"
#include "card/card_screens.h"
#include "card/list/member_select_footer.h"
#include "data/api/requests/card_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/controls.h"
#include "data/common/color_util.h"
#include "data/rules/data_convert_util.h"
#include "data/saves/local_save_document.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/page/shell_destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/tab_controller.h"
#include "widgets/member/member_unit.h"
#include "widgets/popup/release_condition_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

constexpr int kHeight = 1;
constexpr int kWeight = 2;
constexpr int kBirthday = 3;
constexpr int kAge = 4;
constexpr int kDescription = 99;
// Never listed on the unit tab.
constexpr int kHiddenGroupId = 999;

void ShowReleaseCondition(std::string conditions) {
  AppliUiPopupManager::Show<ReleaseConditionPopup>(
      ReleaseConditionPopup::kPrefab,
      [conditions](ReleaseConditionPopup& popup) { popup.Initialize(conditions); });
}

std::string WithoutLockMarker(std::string text) {
  const std::string_view marker = DocumentMemberGroup::LOCK_MARKER;
  for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker)) {
    text.erase(at, marker.size());
  }
  return text;
}

bool HasLockMarker(std::string_view text) {
  return text.find(DocumentMemberGroup::LOCK_MARKER) != std::string_view::npos;
}

}  // namespace

OSTREL_REGISTER(DocumentMemberProfileUnit, _textTitle, _textValue, _lockObj, OnClick);

void DocumentMemberProfileUnit::SetView(DtoPtr<DTOMemberPersonalDetail> row, bool isReleased) {
  _master = std::move(row);
  const auto type = Master::memberPersonalType.Find(_master->typeId);
  _textTitle->SetText(type ? type->name : "");
  if (isReleased) {
    _textValue->SetText(_master->description + (type ? type->unit : ""));
    _textValue->SetFontColor(AppliEnum::FontColorType::black);
  } else {
    _textValue->SetText("ストーリーを読み進めると開放");
    _textValue->SetFontColor(AppliEnum::FontColorType::light_gray);
  }
  _lockObj->SetActive(!isReleased);
}

void DocumentMemberProfileUnit::SetBlank() {
  _master = nullptr;
  _textValue->SetText("");
  _lockObj->SetActive(false);
}

void DocumentMemberProfileUnit::OnClick() {
  if (_master && !_master->releaseConditions.empty()) {
    ShowReleaseCondition(_master->releaseConditions);
  }
}

OSTREL_REGISTER(DocumentMemberProfile, _unitHeight, _unitWeight, _unitBirthday, _unitAge,
                _textDescription, _unitParent, _unitPrefab);

// The fixed entries are blanked first, so a member without one of them shows none of the member
// before.
void DocumentMemberProfile::UpdateView(int memberId, const Rows<UserMemberPersonalModel>& models) {
  _unitParent->DestroyChildren();
  _unitPrefab->SetActive(false);
  for (const auto& unit : {_unitHeight, _unitWeight, _unitBirthday, _unitAge}) unit->SetBlank();
  _textDescription->SetText("");
  if (!Master::memberPersonalDetail.IsExists(memberId)) return;

  std::vector<DtoPtr<DTOMemberPersonalDetail>> rows;
  for (const auto& row : Master::memberPersonalDetail.All(memberId)) {
    if (AppliDateTimeUtil::IsBetween(row->startAt, row->endAt)) rows.push_back(row);
  }
  std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
    return std::tie(a->id, a->priority) < std::tie(b->id, b->priority);
  });
  for (const auto& row : rows) {
    const bool isReleased =
        row->releaseConditions.empty() || std::ranges::any_of(models, [&](const auto& model) {
          return model->personalId == row->id;
        });
    switch (row->typeId) {
      case kHeight:
        _unitHeight->SetView(row, isReleased);
        break;
      case kWeight:
        _unitWeight->SetView(row, isReleased);
        break;
      case kBirthday:
        _unitBirthday->SetView(row, isReleased);
        break;
      case kAge:
        _unitAge->SetView(row, isReleased);
        break;
      case kDescription:
        _textDescription->SetText(row->description);
        break;
      default: {
        const Ref<DocumentMemberProfileUnit> unit = Clone(_unitPrefab, _unitParent);
        unit->SetActive(true);
        unit->SetView(row, isReleased);
      }
    }
  }
}

OSTREL_REGISTER(DocumentMemberGroupCell, _image, _textName);

void DocumentMemberGroupCell::Show(const DocumentMemberGroupCellData& data) {
  const auto member = Master::member.Find(data.memberId);
  _textName->SetText(member ? member->name : "");
}

Task<> DocumentMemberGroupCell::LoadPictures(DocumentMemberGroupCellData data) {
  co_await LoaderTalk::LoadTalkIconDefault(data.memberId, _image);
}

void FillMemberGrid(GridView& grid, std::string_view memberIds) {
  grid.SetPrefabCellSize();
  std::vector<DocumentMemberGroupCellData> records;
  for (const int memberId : DataConvertUtil::ToIntList(memberIds, '|')) {
    records.emplace_back(static_cast<int>(records.size())).memberId = memberId;
  }
  grid.SetItems(std::move(records));
  grid.ScrollToTop();
}

OSTREL_REGISTER(DocumentMemberGroup, _dropdown, _textDescription, _gridView, OnChange);

// Relations are offered to the members whose id the list's text holds; all ids are of one width.
void DocumentMemberGroup::UpdateView(int memberId,
                                     const Rows<UserMemberRelationshipModel>& models) {
  _releasedData.clear();
  _listData.clear();
  std::vector<std::string> options;
  const std::string idText = std::to_string(memberId);
  if (Master::memberRelationship.IsExists()) {
    for (const auto& row : Master::memberRelationship.All()) {
      if (!AppliDateTimeUtil::IsOver(row->releaseAt)) continue;
      if (row->memberIds.find(idText) == std::string::npos) continue;
      const bool isReleased =
          row->releaseConditions.empty() || std::ranges::any_of(models, [&](const auto& model) {
            return model->relationshipId == row->id;
          });
      _listData.push_back(row);
      options.push_back(isReleased ? row->name : row->name + LOCK_MARKER);
      _releasedData[row->id] = isReleased;
    }
  }
  _dropdown->SetOptions(std::move(options));
  StripCaptionMarker();
  UpdateView();
}

void DocumentMemberGroup::StripCaptionMarker() {
  const Ref<Text> caption = _dropdown->Caption();
  if (caption && HasLockMarker(caption->GetText())) {
    caption->SetText(WithoutLockMarker(std::string(caption->GetText())));
  }
}

void DocumentMemberGroup::UpdateView() {
  const int index = _dropdown->Value();
  if (_listData.empty() || index < 0 || index >= std::ssize(_listData) ||
      !_releasedData[_listData[index]->id]) {
    UpdateViewBlank();
    return;
  }
  const auto& row = _listData[index];
  _textDescription->SetText(row->description);
  FillMemberGrid(*_gridView, row->memberIds);
}

void DocumentMemberGroup::UpdateViewBlank() {
  _textDescription->SetText("");
  _gridView->SetItems(std::vector<DocumentMemberGroupCellData>{});
}

// Choosing a locked relation must not show the marker in the caption.
void DocumentMemberGroup::OnChange() {
  StripCaptionMarker();
  UpdateView();
}

OSTREL_REGISTER(DocumentMemberGroupDropDownTemplate, _lockObj, OnClickLock);

Ref<Text> DocumentMemberGroupDropDownTemplate::Label() const {
  const Ref<Node> row = GetNode().Parent();
  const Ref<Node> label = row ? row->Find("label") : nullptr;
  return label ? label->GetComponent<Text>() : nullptr;
}

// A row is filled after it is made, so it is looked at until its text carries no marker.
void DocumentMemberGroupDropDownTemplate::Update() {
  const Ref<Text> label = Label();
  if (label && HasLockMarker(label->GetText())) UpdateItemView();
}

void DocumentMemberGroupDropDownTemplate::UpdateItemView() {
  const Ref<Text> label = Label();
  if (!label) return;
  const bool isLocked = HasLockMarker(label->GetText());
  _lockObj->SetActive(isLocked);
  if (!isLocked) return;
  label->SetText(WithoutLockMarker(std::string(label->GetText())));
  label->SetColor(ColorUtil::GetColorRGBA(AppliEnum::FontColorType::light_gray));
}

void DocumentMemberGroupDropDownTemplate::OnClickLock() {
  const Ref<Text> label = Label();
  if (!label || !Master::memberRelationship.IsExists()) return;
  for (const auto& row : Master::memberRelationship.All()) {
    if (row->name == label->GetText()) {
      ShowReleaseCondition(row->releaseConditions);
      return;
    }
  }
}

OSTREL_REGISTER(DocumentMemberController, _memberUnit, _imageName, _textCatchphrase, _textCv,
                _tabController, _tabContentProfile, _tabContentGroup, _memberSelectFooter);

Task<> DocumentMemberController::Initialize(int initMemberId) {
  _tabController->Initialize({.initIndex = 0, .onClickTab = Bind(this, &Self::OnClickTab)});
  int memberId = initMemberId;
  if (memberId == 0) {
    const auto members = Master::member.All();
    if (!members.empty()) memberId = members.front()->id;
  }
  co_await UpdateMember(memberId);
  UpdateContent(_tabController->CurrentIndex());
  std::vector<int> ids;
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) ids.push_back(member->id);
  _memberSelectFooter->Initialize({.memberIds = std::move(ids),
                                   .initSelectedIds = {memberId},
                                   .isMultiple = false,
                                   .onChangeCallback = Bind(this, &Self::OnChangeMember)});
}

// A later choice wins: a member whose answer comes after another was chosen changes nothing.
Task<> DocumentMemberController::UpdateMember(int memberId) {
  if (memberId == _memberId) co_return;
  const int previous = std::exchange(_memberId, memberId);
  const auto member = Master::member.Find(memberId);
  if (!member) co_return;
  // Until her answer comes the member shown is the one before, and however the request ends
  // without one, the strip chooses that one again: a tap on the new one then asks again.
  Rollback putBack([this, memberId, previous] {
    if (_memberId != memberId) return;
    _memberId = previous;
    _memberSelectFooter->SetSelectedMemberId(previous);
  });
  const auto request = std::make_shared<MemberPersonalRequest>();
  request->requestBody.memberId = memberId;
  const auto answer = co_await request->Post();
  if (_memberId != memberId || !request->ok || !answer) co_return;
  putBack.Keep();
  co_await _memberUnit->ChangeFace(memberId, 1, 1, "a");
  if (_memberId != memberId) co_return;
  co_await LoaderMember::LoadImageName(memberId, _imageName, DestroyToken());
  if (_memberId != memberId) co_return;
  _textCatchphrase->SetText("ー " + member->catchphrase + " ー");
  _textCv->SetText("cv." + member->cv);
  _tabContentProfile->UpdateView(memberId, answer->user_member_personal);
  _tabContentGroup->UpdateView(memberId, answer->user_member_relationship);
}

void DocumentMemberController::UpdateContent(int index) {
  if (index != 0 && index != 1) return;
  _tabContentProfile->SetActive(index == 0);
  _tabContentGroup->SetActive(index == 1);
}

void DocumentMemberController::OnClickTab(int index) {
  UpdateContent(index);
}

void DocumentMemberController::OnChangeMember() {
  UpdateMember(_memberSelectFooter->GetSelectedMemberId());
}

OSTREL_REGISTER(DocumentUnitCell, _logoImage, _selectedFrame, OnClick);

void DocumentUnitCell::UpdateContent(const std::shared_ptr<CellItemData>& item) {
  const auto next = std::dynamic_pointer_cast<Data>(item);
  if (!next) return;
  if (!_data || _data->master->id != next->master->id) {
    LoaderMember::LoadUnitLogo(next->master->id, _logoImage);
  }
  _selectedFrame->SetActive(next->isSelected);
  _data = next;
}

void DocumentUnitCell::OnClick() {
  if (!_data || _data->isSelected) return;
  if (_data->onClick) _data->onClick(*this);
}

OSTREL_REGISTER(DocumentUnitController, _scrollRectView, _textName, _textHiragana, _textDescription,
                _gridView);

Task<> DocumentUnitController::Initialize(int initUnitId) {
  _dataList.clear();
  CellItems items;
  for (const auto& group : Master::memberGroup.All()) {
    if (group->id == kHiddenGroupId || !AppliDateTimeUtil::IsOver(group->releaseAt)) continue;
    auto record = std::make_shared<DocumentUnitCellData>(static_cast<int>(_dataList.size()));
    record->master = group;
    record->isSelected = (record->index == 0 && initUnitId == 0) || group->id == initUnitId;
    record->onClick = Bind(this, &Self::OnClick);
    _dataList.push_back(record);
    items.push_back(record);
  }
  _scrollRectView->UpdateContents(std::move(items));
  UpdateView();
  return {};
}

int DocumentUnitController::GetSelectedGroupId() const {
  for (const auto& record : _dataList) {
    if (record->isSelected) return record->master->id;
  }
  return 0;
}

// With no group selected the panel stays empty.
void DocumentUnitController::UpdateView() {
  const auto group = Master::memberGroup.Find(GetSelectedGroupId());
  _textName->SetText(group ? group->name : "");
  _textHiragana->SetText(group ? group->hiragana : "");
  _textDescription->SetText(group ? group->description : "");
  FillMemberGrid(*_gridView, group ? group->memberIds : "");
}

void DocumentUnitController::OnClick(DocumentUnitCell& cell) {
  for (const auto& record : _dataList) record->isSelected = false;
  cell.data()->isSelected = true;
  _scrollRectView->RefreshView();
  UpdateView();
}

OSTREL_REGISTER(DocumentTopPrefabSceneController, _tabController, _memberController,
                _unitController);

Task<> DocumentTopPrefabSceneController::OnCreate() {
  _context = GetSceneContext<DocumentTopSceneContext>();
  if (!_context) _context = std::make_shared<DocumentTopSceneContext>();
  _tabController->Initialize(
      {.initIndex = _context->unitId > 0 ? 1 : 0, .onClickTab = Bind(this, &Self::OnClickTab)});
  co_await _memberController->Initialize(_context->memberId);
  co_await _unitController->Initialize(_context->unitId);
  UpdateContent(_tabController->CurrentIndex());
  // Opening the documents clears the mark of what is new in them.
  LocalSaveDocument::Reset();
}

void DocumentTopPrefabSceneController::UpdateContent(int index) {
  if (index != 0 && index != 1) return;
  _memberController->SetActive(index == 0);
  _unitController->SetActive(index == 1);
}

void DocumentTopPrefabSceneController::OnClickTab(int index) {
  UpdateContent(index);
}

// Back from the documents always goes home.
Task<> DocumentTopPrefabSceneController::OnClickBack() {
  const SchedulerPtr home = MakeHomeScheduler();
  home->clearHistory = true;
  OpenPage(home);
  return {};
}

void OpenDocumentTop(int memberId, int unitId) {
  OpenPage<DocumentTopScheduler>([&](DocumentTopSceneContext& context) {
    context.memberId = memberId;
    context.unitId = unitId;
  });
}

}  // namespace ostrel
