// The third result page: what the deck's cards and the artist have gained.
#pragma once

#include <optional>
#include <vector>

#include "live/result/result_base.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class ResultUserCard;

// The fans that are lacking for the next artist story that asks for more than `totalFan`.
std::optional<int> FansToNextStory(int totalFan);

class CardResult : public ResultBase {
  OSTREL_COMPONENT(CardResult, ResultBase)

 public:
  using Cards = std::vector<std::shared_ptr<const UserCardModel>>;

  // The deck's cards and the player's fans before the live.
  void PrevInitialize(Cards prevList, int prevFun);
  Task<> Initialize(ContextPtr context, int musicId, bool isEvent) override;

  void PlayFanLevelAnimation();
  Task<> PlayCardLevelAnimation();
  Task<> ArtistFanUpAnimation();
  // Announces the artist stories among them, and ends when that view has closed.
  Task<> StoryAnimation(std::vector<int> releaseIds);

 private:
  void SetFanText();

  std::vector<Ref<ResultUserCard>> _cardResult;
  Ref<BaseRichText> _fan;
  Ref<BaseRichText> _addFanText;
  Ref<BaseRichText> _nextFan;
  Ref<Node> _nextFanParent;
  Ref<AnimationController> _addFanAnim;
  // The hearts of the fan-up, which lie beneath the row's words and burst where the fans gained
  // show.
  Ref<Node> _addFanHearts;

  Cards _cardModelList;
  Cards _prevList;
  int _prevFan = 0;
  int _totalAddFan = 0;
};

}  // namespace ostrel
