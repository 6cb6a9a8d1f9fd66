// Counts down the month's top ten songs. Until its turn, a row spins through two songs drawn for it
// when the view opens, so that no song stands still in a place that is not its own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/api/models/quest_models.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class Image;

// "2028/2/1 〜 2028/2/29".
std::string RankingPeriodText(int year, int month);

class MusicRankingViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(MusicRankingViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/quest/music_list/view/musicrankingviewcontent_prefab";
  static constexpr int kRowCount = 10;

  // With the year 0 there is no chart, and the present month is shown empty.
  Task<> Initialize(std::vector<OriconRankingData> ranking, OriconRankingInfoData period,
                    std::function<void()> onCloseCallback);

 private:
  Task<> LoadMember();
  // Only the places that a song holds are shown, each with two songs of the catalogue.
  void ShowDecoys();
  void SetText(int ranking, std::string artist1, std::string artist2, std::string title1,
               std::string title2);
  // Reveals the next row, from the last.
  void SetRankingInfo();
  Task<> OnClickClose();

  Ref<AnimationController> _animCtrl;
  Ref<BaseRichText> _periodText;
  Ref<Image> _sd;
  int _sdSeriesId = 101;
  // One entry for each row.
  std::vector<Ref<Node>> _placeList;
  std::vector<Ref<BaseRichText>> _textArtistList1;
  std::vector<Ref<BaseRichText>> _textArtistList2;
  std::vector<Ref<BaseRichText>> _textTitleList1;
  std::vector<Ref<BaseRichText>> _textTitleList2;
  // The node of each row whose animator spins its songs until the row is revealed.
  std::vector<Ref<Node>> _reelList;
  Ref<Node> _buttonClose;
  Ref<Node> _noneObj;

  std::vector<int> _rankingMusicIds;
  int _setRanking = kRowCount;
  bool _isClosed = false;
  std::function<void()> _onCloseCallback;
};

}  // namespace ostrel
