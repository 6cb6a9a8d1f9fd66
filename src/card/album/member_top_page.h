// The entrance of the member album: the list of members, and for the one chosen her figure, her
// fans, and what of her the player has collected, with the doors to each album page.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "card/album/member_album_rules.h"
#include "data/master/grade_tables.h"
#include "data/master/member_tables.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

// The refs and the shared_ptr below need no more than these names. The source includes the full
// types it works with.
class BaseAsyncImage;
class BaseRichText;
class Image;
class MemberUnit;
struct MemberTopSceneContext;

// What one cell shows. The inherited constructor takes the cell's number. UpdateMemberList copies
// these records each time it runs, so they should stay cheap to copy.
struct MemberTopCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  int sortId = 0;  // From 1, the member's place among the available ones.
  DtoPtr<DTOMember> member;
  int memberRank = 0;
  bool isFavorite = false;
  bool isNew = false;
  bool isBadge = false;
  // Called with the cell's index and then the member's id. OnClickMemberCell ignores the index,
  // since a cell's place depends on the sorting while the id does not.
  std::function<void(int, int)> onClickCell;
};

// Show handles what can be set at once and LoadPictures what must be waited for.
class MemberTopCell : public ListCell<MemberTopCellData> {
  OSTREL_COMPONENT(MemberTopCell, ScrollRectViewCell)

 public:
  using Data = MemberTopCellData;

  // Tells the page which member was chosen.
  void OnClickCell();

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;

  Ref<BaseAsyncImage> _memberIconAsyncImage;
  Ref<BaseRichText> _memberNameText;
  Ref<Image> _memberRankImage;
  Ref<Node> _favoriteObj;
  Ref<Node> _newObj;
  Ref<Node> _badgeObj;
};

// The chosen member's id is kept in _context rather than in a field here, and ChosenMemberId reads
// it from there.
class MemberTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(MemberTopPrefabSceneController, BasePrefabSceneController)

 public:
  // OnClickSort switches between the two values, and UpdateMemberList lights the mark of the one
  // in force.
  enum class MemberSortType { MEMBER = 0, FAVORITE = 1 };
  static constexpr char _ButtonNumFormat[] = "{0} / {1}";

  void OnClickSort();
  void OnClickMemberProfile();
  Task<> OnClickReward();
  void OnClickVoice();
  void OnClickCard();
  void OnClickStory();
  void OnClickMovie();

  int ChosenMemberId() const;

 private:
  Task<> OnCreate() override;
  void InitializeMemberList();
  void UpdateMemberList();
  // Needs a non-null _context. It may be called again while an earlier call is still waiting; the
  // later choice wins.
  Task<> ChangeMember(int memberId);
  Task<> ChangeMemberFanInfo(int memberId);
  void ChangeMemberVoiceInfo(int memberId);
  void ChangeMemberCardInfo(int memberId);
  void ChangeMemberStoryInfo(int memberId);
  void ChangeMemberMovieInfo(int memberId);
  bool IsMemberConfirm(int memberId) const;
  void UpdateMemberCellConfirm(int memberId);
  void UpdateMemberCellConfirmAll();
  void OnClickMemberCell(int index, int memberId);
  // The body is in the source file, so the template can be used there but not from other sources
  // that include this header.
  template <class Scheduler>
  void OpenAlbumPage();

  Ref<ScrollRectView> _scrollRectView;
  Ref<Node> _sortTypeMemberObj;
  Ref<Node> _sortTypeFavoriteObj;
  Ref<MemberUnit> _memberUnit;
  Ref<Image> _memberNameImage;
  Ref<Image> _memberRankImage;
  Ref<BaseRichText> _memberFanNumText;
  Ref<BaseRichText> _memberNextNumText;
  Ref<BaseRichText> _voiceNumText;
  Ref<Node> _voiceNewObj;
  Ref<BaseRichText> _photoNumText;
  Ref<Node> _photoNewObj;
  Ref<BaseRichText> _storyNumText;
  Ref<Node> _storyNewObj;
  Ref<BaseRichText> _movieNumText;
  Ref<Node> _movieNewObj;

  std::shared_ptr<MemberTopSceneContext> _context;
  // This and the next two are read once in OnCreate. Ranks and fans stay as they were then, while
  // the new marks are asked of MemberAlbum each time.
  DtoVector<DTOMember> _members;
  DtoVector<DTOGradeMemberRank> _memberRanks;
  Rows<UserMemberModel> _userMembers;
  // The chosen member's row, replaced by each ChangeMember. The fan texts and the reward popup
  // read it.
  UserMemberModel _userMember;
  MemberSortType _sortType = MemberSortType::MEMBER;
  // In the order of the available members, whatever sorting is shown. Change marks here and then
  // call UpdateMemberList.
  std::vector<MemberTopCellData> _memberTopCells;
};

}  // namespace ostrel
