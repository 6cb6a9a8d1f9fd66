/*
 * Fills the score page from the context in one pass: song, figures, badge and ranks, and last the
 * jacket, which has to be loaded. Nothing is kept between calls, so what is shown depends only on
 * the arguments and the master tables. The order matters in one place, where the celebration reads
 * what the score rank has just set.
 */
#include "live/result/music_result.h"

#include "data/master/music_tables.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "live/music_game_util.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/card/card_marks.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using MusicGameUtil::ScoreRank;

void ShowRank(ScoreRank rank, Node& area, const std::vector<Ref<Node>>& marks) {
  area.SetActive(rank != ScoreRank::Non);
  // C gives 0 and lights the first mark, and the value after C lights the second. A result outside
  // the list lights none.
  const int reached = static_cast<int>(rank) - static_cast<int>(ScoreRank::C);
  for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetActive(i == reached);
}

}  // namespace

OSTREL_REGISTER(MusicResult, _musicLevel, _musicTitle, _musicDifficult, _musicHighScore,
                _musicScore, _musicCombo, _perfect, _great, _good, _bad, _miss, _scoreRanks,
                _comboRanks, _parentScore, _scoreCelebration, _parentCombo, _comboAnimation,
                _fullComboImage, _perfectFullCombo, _newRecord, _notKept, _difficultImageColor,
                _jacket);

Task<> MusicResult::Initialize(ContextPtr context, int musicId, bool /*isEvent*/) {
  const int difficulty = context->_ingameContext->difficulty;
  ShowSong(musicId, difficulty);
  ShowFigures(*context);
  ShowBadge(*context);
  // Must run before the celebration is set, which asks `_parentScore` whether there is a rank.
  ShowRank(MusicGameUtil::GetScoreRank(musicId, context->_score, difficulty), *_parentScore,
           _scoreRanks);
  // The celebration lies behind the rank, so a song without ranks has none either.
  _scoreCelebration->SetActive(context->IsSuccess() && _parentScore->ActiveSelf());
  ShowRank(MusicGameUtil::GetComboRank(musicId, difficulty, context->_maxCombo), *_parentCombo,
           _comboRanks);
  // Left to the end, so that all texts are in place while the picture loads.
  co_await SpriteLoader::music.LoadJacket(musicId, _jacket);
}

void MusicResult::ShowSong(int musicId, int difficulty) {
  const auto music = MasterDataAccessor::music.Find(musicId);
  const auto name = MasterDataAccessor::musicDifficult.Find(difficulty);
  // A song or difficulty missing from the tables leaves its text empty.
  _musicTitle->SetText(music ? music->name : "");
  _musicDifficult->SetText(name ? name->name : "");
  _musicLevel->SetText(MusicGameUtil::GetMusicLevel(musicId, difficulty)->id);
  _difficultImageColor->SetColor(MusicGameUtil::GetDifficultColor(difficulty));
  _difficultImageColor->SetActive(name != nullptr);
}

void MusicResult::ShowFigures(const IngameResultSceneContext& result) {
  _perfect->SetText(result._perfect);
  _great->SetText(result._great);
  _good->SetText(result._good);
  _bad->SetText(result._bad);
  _miss->SetText(result._miss);
  _musicScore->SetText(result._score);
  _musicCombo->SetText(result._maxCombo);
  // The best from before this live, so that the player can compare it with the new score.
  _musicHighScore->SetText(result._preData.preScore);
  // A failed live keeps nothing in the song's record, and says so in place of a new high score; the
  // tutorial's live keeps nothing either, and cries none.
  _newRecord->SetActive(result.IsKept() && result._preData.preScore < result._score);
  _notKept->SetActive(!result.IsSuccess());
}

void MusicResult::ShowBadge(const IngameResultSceneContext& result) {
  // With a full combo count of 500, 500 perfects light the perfect badge alone. 480 perfects with
  // a combo of 500 light the full combo, and with a combo of 499 neither is lit.
  const bool isAllPerfect = result._perfect == result._fullComboCount;
  const bool isFullCombo = !isAllPerfect && result._combo == result._fullComboCount;
  _comboAnimation->SetActive(isAllPerfect || isFullCombo);
  _perfectFullCombo->SetActive(isAllPerfect);
  _fullComboImage->SetActive(isFullCombo);
}

}  // namespace ostrel
