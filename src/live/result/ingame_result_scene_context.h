// The outcome of one live, on its way to the result screen and the server.
#pragma once

#include <memory>
#include <vector>

#include "data/rules/quest_util.h"
#include "engine/core/asset.h"
#include "live/in_game_scene_context.h"
#include "live/music_pre_data.h"

namespace ostrel {

class Sprite;

struct IngameResultSceneContext {
  enum class Result { Success, Failure, Retire };

  // The end of the live fills these.
  std::shared_ptr<InGameSceneContext> _ingameContext;
  Result _resultType = Result::Success;
  int _combo = 0;  // At the end of the live.
  int _maxCombo = 0;
  int _perfect = 0;
  int _great = 0;
  int _good = 0;
  int _bad = 0;
  int _miss = 0;
  int _score = 0;
  int _fullComboCount = 0;  // The notes of the chart.
  int _goldBonusCount = 0;
  int _silverBonusCount = 0;
  int _bronzeBonusCount = 0;
  std::vector<AssetPtr<Sprite>> _bonusSprites;  // Gold, silver and bronze.
  bool _isAuto = false;
  float _voltageRate = 0;  // 1 on the clear line, 2 at the maximum.

  // The result screen fills these: what was before the live, and then what is after it.
  MusicPreData _preData;
  std::shared_ptr<const UserModel> _prevUserModel;
  std::shared_ptr<const UserModel> _userModel;
  std::vector<std::shared_ptr<const UserCardModel>> _resultCardModelList;

  bool IsSuccess() const { return _resultType == Result::Success; }
  // Whether the song's record keeps this live's score: a clear does, but not the tutorial's live,
  // which plays a chart of its own.
  bool IsKept() const {
    return IsSuccess() && !(_prevUserModel && _prevUserModel->tutorialCompletedAt.empty());
  }
  LogInfo ToLogInfo() const;
  ResultPostData ToResultPostData() const;
  ResultFailurePostData ToResultFailurePostData() const;
};

}  // namespace ostrel
