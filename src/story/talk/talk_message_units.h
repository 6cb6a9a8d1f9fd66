// The rows of a conversation: a date line, a member line before each change of writer to a member,
// and one bubble for each row of the talk that has been shown.
//
// A conversation may run to a thousand rows, so its list keeps cells only for those in sight and
// hands them from row to row as it scrolls. What a row is, and how far its show has come, lies in
// its TalkRow, which outlives the cells. A bubble's show runs on the template of its kind, which
// the conversation keeps aside, and draws through the row on whichever cell shows it then.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/master/member_tables.h"
#include "data/master/talk_tables.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/ui/scroll_cell.h"

namespace ostrel {

class Animator;
class BaseAsyncImage;
class BaseRichText;
class Drawable;
class TalkRoomMessageManager;

struct TalkMessageUnitData {
  // For a reply in the new part, the first of its choices until the player has answered.
  DtoPtr<DTOTalkMessage> master;
  // The first bubble after a change of writer, with the frame that points at the writer.
  bool isSectionFirst = false;
  // A reply asks the player, instead of showing its text at once.
  bool waitUserInput = false;
  // Seconds of writing; 0 shows the bubble at once.
  float animationDuration = 0;
  std::function<void()> endAction;
  Ref<TalkRoomMessageManager> manager;
};

class TalkListCell;

struct TalkRow {
  enum class Kind { Date, Member, Text, UserChoice, Image, Stamp };

  Kind kind = Kind::Text;
  std::string date;
  int memberId = 0;
  TalkMessageUnitData data;
  // Measured once, when the list first needs it: a talk opens with only its last rows measured.
  std::optional<float> height;

  bool isWriting = true;
  bool isContentShown = false;
  bool isReadShown = false;
  // The picture pops in when it first comes into sight.
  bool mustPop = false;

  // The cell that shows the row now, if it is in sight.
  Ref<TalkListCell> view;
  // Draws the row again on that cell.
  void Redraw();
};

using TalkRowPtr = std::shared_ptr<TalkRow>;

class TalkListCell : public ScrollCell {
  OSTREL_COMPONENT(TalkListCell, ScrollCell)

 public:
  // The list hands the cell a row each time it comes into sight.
  void Bind(TalkRowPtr row);
  const TalkRowPtr& BoundRow() const { return _row; }

 protected:
  virtual void Draw(const TalkRow& row) = 0;

  TalkRowPtr _row;
};

class BaseTalkMessageUnit : public TalkListCell {
  OSTREL_COMPONENT(BaseTalkMessageUnit, TalkListCell)

 public:
  // Characters of a display line, counted in UTF-16 units.
  static constexpr int LINE_CHARACTER_COUNT = 15;

  // The message with its line breaks and the player's names, each line cut into display lines of
  // LINE_CHARACTER_COUNT units from its start; an empty line gives none.
  static std::string GetDisplayMessage(const DTOTalkMessage& master);
  std::string GetDisplayMessage() const { return GetDisplayMessage(*_data.master); }

  using ScrollCell::Initialize;
  // Prepares the bubble's look for this record.
  void Initialize(const TalkMessageUnitData& data);
  // The height of a bubble of this kind for this record, which the list lays it out by.
  float Measure(const TalkMessageUnitData& data);
  // Ends when the row is fully shown: for a reply, after the player's answer has been reported.
  Task<> Show(TalkRowPtr row, CancellationToken ct);
  // A row already read that has nothing to load, as a line of text, needs no show of its own, and
  // a long talk has a thousand such: this marks it shown and says true. Pictures say false.
  virtual bool ShowAtOnce(TalkRow&) const { return false; }

 protected:
  virtual void OnInitialize() {}
  virtual Task<> OnShow(TalkRowPtr row, CancellationToken ct) = 0;
  virtual float GetHeight() const = 0;
  // The height of a text bubble, from the number of its display lines.
  float TextHeight() const;
  // Shows the read mark under the player's bubble, after a moment unless `immediate`.
  Task<> ShowRead(TalkRowPtr row, bool immediate, CancellationToken ct);
  // What a show with no writing leaves of a line: its text, and the read mark if it is the
  // player's.
  static void MarkLineShown(TalkRow& row);

  void Draw(const TalkRow& row) final;
  virtual void OnDraw(const TalkRow& row) = 0;

  TalkMessageUnitData _data;
  OptionalRef<Node> _readObj;
  float _readInterval = 0.3f;
  float _lineHeight = 24.01f;
  float _lineInterval = 3.59f;
  float _textVerticalMargin = 44;
  float _bottomMargin = 22;
};

class TalkRoomWritingAnimation : public Component {
  OSTREL_COMPONENT(TalkRoomWritingAnimation, Component)

 public:
  void SetColor(bool isMember);

 private:
  Color _memberColor;
  Color _userColor;
  std::vector<Ref<Drawable>> _images;
};

// A member's text on her side, or the player's on the other.
class TalkMessageTextUnit : public BaseTalkMessageUnit {
  OSTREL_COMPONENT(TalkMessageTextUnit, BaseTalkMessageUnit)

 private:
  bool ShowAtOnce(TalkRow& row) const override;
  void OnInitialize() override;
  Task<> OnShow(TalkRowPtr row, CancellationToken ct) override;
  float GetHeight() const override { return TextHeight(); }
  void OnDraw(const TalkRow& row) override;

  Ref<Node> _messageRoot;
  Ref<Node> _frameMemberFirst;
  Ref<Node> _frameMember;
  Ref<Node> _frameUserFirst;
  Ref<Node> _frameUser;
  Ref<Node> _memberPos;
  Ref<Node> _userPos;
  Ref<BaseRichText> _messageText;
  Ref<Node> _animationRoot;
  Ref<TalkRoomWritingAnimation> _writingAnimation;
};

// The player's reply: it writes until the player has chosen, and then shows the choice.
class TalkMessageUserChoiceUnit : public BaseTalkMessageUnit {
  OSTREL_COMPONENT(TalkMessageUserChoiceUnit, BaseTalkMessageUnit)

 public:
  // Puts the chosen row into the bubble. Its height stays that of the first choice.
  static void UpdateMessage(const TalkRowPtr& row, DtoPtr<DTOTalkMessage> master);

 private:
  bool ShowAtOnce(TalkRow& row) const override;
  void OnInitialize() override;
  Task<> OnShow(TalkRowPtr row, CancellationToken ct) override;
  float GetHeight() const override { return TextHeight(); }
  void OnDraw(const TalkRow& row) override;

  Ref<Node> _frameFirst;
  Ref<Node> _frame;
  Ref<BaseRichText> _messageText;
  Ref<Node> _animationRoot;
  Ref<TalkRoomWritingAnimation> _writingAnimation;
};

class TalkMessageImageUnit : public BaseTalkMessageUnit {
  OSTREL_COMPONENT(TalkMessageImageUnit, BaseTalkMessageUnit)

 private:
  Task<> OnShow(TalkRowPtr row, CancellationToken ct) override;
  float GetHeight() const override { return _imageHeight + _bottomMargin; }
  void OnDraw(const TalkRow& row) override;
  void OnClickImage();

  Ref<BaseAsyncImage> _thumbnailImage;
  Ref<Animator> _animator;
  Ref<Node> _thumbnailRoot;
  float _imageHeight = 280;
};

class TalkMessageStampUnit : public BaseTalkMessageUnit {
  OSTREL_COMPONENT(TalkMessageStampUnit, BaseTalkMessageUnit)

 private:
  Task<> OnShow(TalkRowPtr row, CancellationToken ct) override;
  float GetHeight() const override { return _imageHeight; }
  void OnDraw(const TalkRow& row) override;

  Ref<BaseAsyncImage> _stampImage;
  Ref<Animator> _animator;
  Ref<Node> _stampRoot;
  Ref<Node> _memberPos;
  Ref<Node> _userPos;
  float _imageHeight = 280;
};

class TalkDateUnit : public TalkListCell {
  OSTREL_COMPONENT(TalkDateUnit, TalkListCell)

 public:
  static constexpr char DATE_FORMAT[] = "―  MM/dd HH:mm  ―";

  using ScrollCell::Initialize;
  void Initialize(const std::string& date);

 private:
  void Draw(const TalkRow& row) override { Initialize(row.date); }

  Ref<BaseRichText> _dateText;
};

// A member's icon and name, which follow the icon that the player chooses for her.
class TalkMemberUnit : public TalkListCell {
  OSTREL_COMPONENT(TalkMemberUnit, TalkListCell)

 public:
  using ScrollCell::Initialize;
  void Initialize(int memberId);
  void MemberIconSetting();

 private:
  void Awake() override;
  void Draw(const TalkRow& row) override { Initialize(row.memberId); }

  Ref<BaseAsyncImage> _iconImage;
  Ref<BaseRichText> _nameText;
  DtoPtr<DTOMember> _dtoMember;
};

}  // namespace ostrel
