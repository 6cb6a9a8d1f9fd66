// The voice lines of one member. A released line plays when tapped, with her face, lips and the
// line typed out; a locked one says how it is released. Released lines can be favourites.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/album/member_album_page.h"
#include "data/api/models/card_models.h"
#include "data/master/member_tables.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class MessageComponent;
struct MemberVoiceSceneContext;

// One voice line with its marks. The page keeps one as the entry and gives the view a copy, so a
// change to the shown one is overwritten at the next refresh.
struct MemberVoiceCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  DtoPtr<DTOMemberVoice> memberVoice;
  bool isPlaying = false;
  bool isFavorite = false;
  bool isNew = false;
  bool isRelease = false;
  // Both callbacks receive the index of the entry, which does not change with the filter.
  std::function<void(int)> onPlayVoice;
  std::function<void(int)> onFavorite;
};

// Holds no state of its own about the line: it draws the record and passes taps to the page
// through the callbacks.
class MemberVoiceCell : public ListCell<MemberVoiceCellData> {
  OSTREL_COMPONENT(MemberVoiceCell, ScrollRectViewCell)

 public:
  using Data = MemberVoiceCellData;

  Task<> OnClickCell();
  void OnClickFavorite();

 private:
  void Show(const Data& data) override;

  Ref<Node> _playIconObj;
  Ref<Node> _playingIconObj;
  Ref<BaseRichText> _voiceNameObj;
  Ref<Node> _favoriteOffIconObj;
  Ref<Node> _favoriteOnIconObj;
  Ref<Node> _newObj;
  Ref<Node> _disableObj;
};

// Owns the entries and is the one place where their marks change. The cells just report taps.
class MemberVoicePrefabSceneController : public MemberBasePrefabSceneController {
  OSTREL_COMPONENT(MemberVoicePrefabSceneController, MemberBasePrefabSceneController)

 public:
  // The Japanese word for "voice", passed to UpdateNoneDescription for the note on an empty list.
  static constexpr char NoneListText[] = "ボイス";

  Task<> OnClickBack() override;
  void OnClickFilter();

  // All of the member's lines, including locked ones and those the filter hides.
  const std::vector<MemberVoiceCellData>& Entries() const { return _memberVoiceCells; }

 private:
  Task<> OnCreate() override;
  void InitializeVoiceList(int memberId);
  void UpdateVoiceList();
  void UpdateNoDiscriptionText(bool isListData);
  // The index is an entry's number, here and in the methods below. An unknown one is ignored.
  Task<> OnPlayVoice(int index);
  void OnPlayEndVoice(int index);
  Task<> OnFavorite(int index);
  void OnSubscribeFavorite(const Rows<UserMemberVoiceModel>& rows);
  MemberVoiceCellData* Entry(int index);
  void RefreshShownCells();

  Ref<BaseRichText> _memberName;
  Ref<MessageComponent> _memberMessage;
  Ref<ScrollRectView> _scrollRectView;
  Ref<BaseRichText> _noneDescriptionText;

  std::shared_ptr<MemberVoiceSceneContext> _context;
  std::vector<MemberVoiceCellData> _memberVoiceCells;
  // Read once, when the list is built. The new marks are not looked up again while the page is
  // open.
  std::vector<std::string> _confirms;
};

}  // namespace ostrel
