// The conversation of a talk room: the part already read at once, then the new part one bubble
// after another, with a pause and a writing animation before each, and a reply window that rises
// while the list shrinks. Each reply and the end of the talk are reported to the server.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/api/models/reward_models.h"
#include "data/master/talk_tables.h"
#include "engine/anim/tween.h"
#include "engine/core/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/recycling_list.h"
#include "story/talk/talk_message_units.h"

namespace ostrel::AppliEnum {
enum class TalkStatus;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseRichText;
class BaseRichTextButton;
class Image;
class Template;

class TalkRoomReplyReward : public Component {
  OSTREL_COMPONENT(TalkRoomReplyReward, Component)

 public:
  Task<> SetData(Row<RewardModel> rewardModel);
  // Shows the badge for a second.
  Task<> PlayAnimation();

 private:
  Ref<Image> _iconImage;
  Ref<BaseRichText> _countText;
};

class TalkRoomReplyWindow : public Component {
  OSTREL_COMPONENT(TalkRoomReplyWindow, Component)

 public:
  using SelectAction = std::function<void(DtoPtr<DTOTalkMessage> choice, int index)>;

  // As many choices as the window has buttons.
  void Initialize(std::vector<DtoPtr<DTOTalkMessage>> choiceList, SelectAction onSelectChoice);
  // Only the first tap of a set counts, until the choice is offered again.
  void OnClickChoice(int index);
  // After the server has refused the reply: the next tap sends one.
  void OfferAgain() { _selected = false; }
  Task<> ShowRewardAnimation(int index, Row<RewardModel> rewardData);

 private:
  std::vector<Ref<BaseRichTextButton>> _buttons;
  Ref<TalkRoomReplyReward> _replyReward;
  std::vector<DtoPtr<DTOTalkMessage>> _choiceList;
  SelectAction _onSelectChoice;
  bool _selected = false;
};

class TalkRoomMessageManager : public Component, public RecyclingListSource {
  OSTREL_COMPONENT(TalkRoomMessageManager, Component)

 public:
  // Ends when the part already read is on screen; the new part plays on. The talk shown already
  // is not started again.
  Task<> ShowTalk(int talkId);
  // Raises the window with the choices from that row. Once the answer has been reported, the
  // bubble shows the chosen text and `selectEndAction` runs.
  void ShowReplyWindow(int firstChoiceMessageId, TalkRowPtr unit,
                       std::function<void()> selectEndAction);
  void SetScrollToBottom();
  void Clear();
  void HideReplyWindow(bool immediate);

  int ShownTalkId() const { return _talkId; }
  int RowCount() const { return static_cast<int>(_rows.size()); }

 private:
  void Awake() override;
  void OnDestroy() override;

  // The list knows the rows from `_firstListedRow` on.
  int GetNumberOfCells(RecyclingList&) override { return RowCount() - _firstListedRow; }
  float GetCellViewSize(RecyclingList&, int dataIndex) override;
  Ref<ScrollCell> GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) override;

  Task<> ShowAlreadyReadMessage(CancellationToken ct);
  // Lists the read part from its end, which is what the player sees first: as many rows as fill
  // the list now, and the rest a few at a time in the frames after, above those on screen.
  void ListLastRows();
  Task<> ListEarlierRows(CancellationToken ct);
  Task<> ShowNewMessages(CancellationToken ct);
  Task<> OnSelect(DtoPtr<DTOTalkMessage> row, int index, int firstChoiceMessageId, TalkRowPtr unit,
                  std::function<void()> selectEndAction, CancellationToken ct);
  int GetLastMessageId() const;
  DtoPtr<DTOTalkMessage> GetNextMessage(int messageId) const;
  DtoPtr<DTOTalkMessage> FindMessage(int messageId) const;
  std::vector<DtoPtr<DTOTalkMessage>> GetChoiceList(int firstChoiceMessageId) const;
  DtoPtr<DTOTalkMessage> GetSelectedReply(int firstChoiceMessageId) const;
  Task<Row<RewardModel>> SelectChoice(int replyMessageId);
  Task<Rows<RewardModel>> UpdateTalk(AppliEnum::TalkStatus status, int replyMessageId);
  Task<> OnTalkEnd();
  void AddDateUnit(std::string date);
  void AddMemberIconUnit(int memberId);
  TalkRowPtr AddMessageUnit(DtoPtr<DTOTalkMessage> master, bool isSectionFirst, bool waitUserInput,
                            float animationDuration);
  Ref<BaseTalkMessageUnit> UnitOf(TalkRow::Kind kind) const;
  const AssetPtr<Template>& PrefabOf(TalkRow::Kind kind) const;
  void MoveWindow(float progress, float fromHeight, float fromY, float toHeight, float toY);

  Ref<RecyclingList> _scrollRect;
  Ref<TalkRoomReplyWindow> _replyWindow;
  AssetPtr<Template> _messageTextUnitPrefab;
  AssetPtr<Template> _messageUserChoiceUnitPrefab;
  AssetPtr<Template> _messageImageUnitPrefab;
  AssetPtr<Template> _messageStampUnitPrefab;
  AssetPtr<Template> _dateUnitPrefab;
  AssetPtr<Template> _memberUnitPrefab;
  float _messageInterval = 0.5f;
  float _animationDuration = 1.0f;
  float _windowMoveDistance = 217;
  float _windowModeDuration = 0.25f;

  Tween _sequence;
  float _scrollOriginH = 0;
  float _replyOriginY = 0;
  int _talkId = 0;
  std::vector<DtoPtr<DTOTalkMessage>> _allMessage;
  // Each message's place in `_allMessage`, by its id: a talk may run to a thousand messages.
  std::unordered_map<int, std::size_t> _messageIndex;
  int _currentMessageId = 0;
  std::vector<std::string> _displayedImageCache;
  CancellationSource _cancellation;

  std::vector<TalkRowPtr> _rows;
  // The rows before it are not measured yet, and the list does not know them.
  int _firstListedRow = 0;
  // One bubble of each kind, kept aside: it measures the rows and runs their shows.
  Ref<Node> _templateRoot;
  std::vector<Ref<BaseTalkMessageUnit>> _units;
  float _dateHeight = 0;
  float _memberHeight = 0;
};

}  // namespace ostrel
