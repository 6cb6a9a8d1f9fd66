// The members' documents: on one tab a member's figure, profile and relations, chosen in the strip
// at the foot; on the other the groups with their members. Entries and relations may stay locked
// until the story opens them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/api/models/card_models.h"
#include "data/master/member_tables.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class Dropdown;
class Image;
class MemberSelectFooter;
class MemberUnit;
class TabController;
class Text;
struct DocumentTopSceneContext;

class DocumentMemberProfileUnit : public Component {
  OSTREL_COMPONENT(DocumentMemberProfileUnit, Component)

 public:
  void SetView(DtoPtr<DTOMemberPersonalDetail> row, bool isReleased);
  // No row: a title and value left empty.
  void SetBlank();
  void OnClick();

 private:
  Ref<BaseRichText> _textTitle;
  Ref<BaseRichText> _textValue;
  Ref<Node> _lockObj;
  DtoPtr<DTOMemberPersonalDetail> _master;
};

class DocumentMemberProfile : public Component {
  OSTREL_COMPONENT(DocumentMemberProfile, Component)

 public:
  void UpdateView(int memberId, const Rows<UserMemberPersonalModel>& models);

 private:
  Ref<DocumentMemberProfileUnit> _unitHeight;
  Ref<DocumentMemberProfileUnit> _unitWeight;
  Ref<DocumentMemberProfileUnit> _unitBirthday;
  Ref<DocumentMemberProfileUnit> _unitAge;
  Ref<BaseRichText> _textDescription;
  Ref<Node> _unitParent;
  Ref<DocumentMemberProfileUnit> _unitPrefab;
};

struct DocumentMemberGroupCellData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int memberId = 0;
};

class DocumentMemberGroupCell : public GridCell<DocumentMemberGroupCellData> {
  OSTREL_COMPONENT(DocumentMemberGroupCell, GridViewCell)

 private:
  void Show(const DocumentMemberGroupCellData& data) override;
  Task<> LoadPictures(DocumentMemberGroupCellData data) override;

  Ref<Image> _image;
  Ref<BaseRichText> _textName;
};

// Fills a member grid with the ids of a "|" list.
void FillMemberGrid(GridView& grid, std::string_view memberIds);

class DocumentMemberGroup : public Component {
  OSTREL_COMPONENT(DocumentMemberGroup, Component)

 public:
  static constexpr char LOCK_MARKER[] = "|LOCK";

  void UpdateView(int memberId, const Rows<UserMemberRelationshipModel>& models);
  void UpdateView();
  void UpdateViewBlank();
  void OnChange();

 private:
  void StripCaptionMarker();

  Ref<Dropdown> _dropdown;
  Ref<BaseRichText> _textDescription;
  Ref<GridView> _gridView;
  DtoVector<DTOMemberRelationship> _listData;
  std::map<int, bool> _releasedData;
};

// A row of the relations' drop-down: a locked one is grey, with a lock that tells how to open it.
class DocumentMemberGroupDropDownTemplate : public Component {
  OSTREL_COMPONENT(DocumentMemberGroupDropDownTemplate, Component)

 public:
  void UpdateItemView();
  void OnClickLock();

 private:
  void Update() override;
  Ref<Text> Label() const;

  Ref<Node> _lockObj;
};

class DocumentMemberController : public Component {
  OSTREL_COMPONENT(DocumentMemberController, Component)

 public:
  Task<> Initialize(int initMemberId);
  Task<> UpdateMember(int memberId);
  void UpdateContent(int index);
  void OnClickTab(int index);
  void OnChangeMember();

 private:
  Ref<MemberUnit> _memberUnit;
  Ref<Image> _imageName;
  Ref<BaseRichText> _textCatchphrase;
  Ref<BaseRichText> _textCv;
  Ref<TabController> _tabController;
  Ref<DocumentMemberProfile> _tabContentProfile;
  Ref<DocumentMemberGroup> _tabContentGroup;
  Ref<MemberSelectFooter> _memberSelectFooter;
  int _memberId = 0;
};

class DocumentUnitCell;

struct DocumentUnitCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  DtoPtr<DTOMemberGroup> master;
  bool isSelected = false;
  std::function<void(DocumentUnitCell&)> onClick;
};

class DocumentUnitCell : public ScrollRectViewCell {
  OSTREL_COMPONENT(DocumentUnitCell, ScrollRectViewCell)

 public:
  using Data = DocumentUnitCellData;

  void UpdateContent(const std::shared_ptr<CellItemData>& item) override;
  void OnClick();
  const std::shared_ptr<Data>& data() const { return _data; }

 private:
  Ref<Image> _logoImage;
  Ref<Node> _selectedFrame;
  std::shared_ptr<Data> _data;
};

class DocumentUnitController : public Component {
  OSTREL_COMPONENT(DocumentUnitController, Component)

 public:
  Task<> Initialize(int initUnitId);
  void UpdateView();
  int GetSelectedGroupId() const;
  void OnClick(DocumentUnitCell& cell);

 private:
  Ref<ScrollRectView> _scrollRectView;
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textHiragana;
  Ref<BaseRichText> _textDescription;
  Ref<GridView> _gridView;
  std::vector<std::shared_ptr<DocumentUnitCellData>> _dataList;
};

class DocumentTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(DocumentTopPrefabSceneController, BasePrefabSceneController)

 public:
  void UpdateContent(int index);
  void OnClickTab(int index);

 private:
  Task<> OnCreate() override;
  Task<> OnClickBack() override;

  Ref<TabController> _tabController;
  Ref<DocumentMemberController> _memberController;
  Ref<DocumentUnitController> _unitController;
  std::shared_ptr<DocumentTopSceneContext> _context;
};

}  // namespace ostrel
