/*
 * Shows the monthly ranking as a countdown. ShowMusicRanking opens the view and waits for it to
 * close. Initialize sorts the chart into _rankingMusicIds, fills the rows with decoy songs and
 * starts an animation. Its callbacks reveal the real songs from the bottom row up, with
 * _setRanking holding the next row.
 */
#include "music/ranking/music_ranking_view_controller.h"

#include <algorithm>

#include "data/api/endpoints/quest_endpoints.h"
#include "data/master/member_tables.h"
#include "data/rules/music_util.h"
#include "data/stores/server_data.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/date_format.h"
#include "engine/ui/image.h"
#include "music/music_presentations.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// The ids below are no songs of the catalogue.
constexpr int kFirstSongId = 1000;
// How long closing waits, so that the "out" animation can be seen before the view goes.
constexpr double kOutSeconds = 0.5;

struct Caption {
  std::string artist;
  std::string title;
};

// A null song gives empty texts, so callers need not test for one.
Caption CaptionOf(const DtoPtr<DTOMusic>& song) {
  return song ? Caption{MusicUtil::GetSinger(song->id), song->name} : Caption{};
}

// Null when none is left.
DtoPtr<DTOMusic> TakeAny(DtoVector<DTOMusic>& songs) {
  if (songs.empty()) return nullptr;
  const auto drawn = songs.begin() + Random::Range(0, static_cast<int>(songs.size()));
  // The song is copied out before the erase, which invalidates the iterator. Erasing it means that
  // the same list cannot yield it twice.
  DtoPtr<DTOMusic> song = *drawn;
  songs.erase(drawn);
  return song;
}

}  // namespace

OSTREL_REGISTER(MusicRankingViewController, _animCtrl, _periodText, _sd, _sdSeriesId, _placeList,
                _textArtistList1, _textArtistList2, _textTitleList1, _textTitleList2, _reelList,
                _buttonClose, _noneObj, OnClickClose);

// Finishes only after OnClickClose has run the callback that completes the source. The chart is
// dereferenced and must not be null.
Task<> ShowMusicRanking(std::shared_ptr<const QuestRankingInfoResponse> chart) {
  using View = MusicRankingViewController;
  const CompletionSource<> closed;
  const Ref<View> view = co_await OpenView<View>(View::kPrefab);
  view->Initialize(chart->oricon_ranking, chart->oricon_ranking_info,
                   [closed] { closed.SetResult(); });
  co_await closed.GetTask();
}

std::string RankingPeriodText(int year, int month) {
  return Format("{0}/{1}/1 〜 {0}/{1}/{2}", year, month, DaysInMonth(year, month));
}

Task<> MusicRankingViewController::Initialize(std::vector<OriconRankingData> ranking,
                                              OriconRankingInfoData period,
                                              std::function<void()> onCloseCallback) {
  // Stored before the first await, so that closing the view while the image loads still releases
  // the caller.
  _onCloseCallback = std::move(onCloseCallback);
  co_await LoadMember();

  if (period.year != 0) {
    // Songs with equal ranks keep the order they came in. Ranks 2, 1, 2 for songs A, B, C give B,
    // A, C; C then takes the third row, as a row is a position in this list and not the rank
    // itself.
    std::ranges::stable_sort(ranking, {}, &OriconRankingData::ranking);
    for (const OriconRankingData& place : ranking) _rankingMusicIds.push_back(place.musicId);
  } else {
    const DateParts today = SplitDate(ServerData::Now());
    period = {.year = today.year, .month = today.month};
  }
  // Must follow the filling of _rankingMusicIds, whose size decides which rows are shown.
  ShowDecoys();
  _noneObj->SetActive(_rankingMusicIds.empty());
  _periodText->SetText(RankingPeriodText(period.year, period.month));

  for (int rank = 1; rank <= kRowCount; ++rank) {
    // The ten events share one method, which goes by _setRanking and not by the event's name. They
    // are registered before the animation starts, so that none is missed.
    _animCtrl->AddCustomCallback(Format("rank{0}", rank), Bind(this, &Self::SetRankingInfo));
  }
  co_await NextFrame(DestroyToken());
  _animCtrl->AnimationStart();
}

Task<> MusicRankingViewController::LoadMember() {
  const auto members = MemberMasterAccessor::GetAvailableList();
  const auto& member = members.at(Random::Range(0, static_cast<int>(members.size())));
  return LoaderMember::LoadImageSD(member->id, _sdSeriesId, "a", _sd, DestroyToken());
}

void MusicRankingViewController::ShowDecoys() {
  const auto songs = MasterDataAccessor::music.All().Where(
      [](const DTOMusic& song) { return song.id >= kFirstSongId; });
  for (int rank = 1; rank <= kRowCount; ++rank) {
    // With 7 songs, rows 1 to 7 are shown and rows 8 to 10 are hidden and blanked.
    const bool isHeld = rank <= std::ssize(_rankingMusicIds);
    _placeList.at(rank - 1)->SetActive(isHeld);
    if (!isHeld) {
      SetText(rank, "", "", "", "");
      continue;
    }
    // Each row draws its own two, so two rows may show the same song until they are revealed.
    DtoVector<DTOMusic> left = songs;
    const Caption first = CaptionOf(TakeAny(left));
    // Drawn from what the first draw left, so the two captions in a row come from different
    // entries.
    const Caption second = CaptionOf(TakeAny(left));
    SetText(rank, first.artist, second.artist, first.title, second.title);
  }
}

// The rank counts from 1 and the lists from 0. A rank outside 1 to kRowCount makes at() throw.
void MusicRankingViewController::SetText(int ranking, std::string artist1, std::string artist2,
                                         std::string title1, std::string title2) {
  const int row = ranking - 1;
  _textArtistList1.at(row)->SetText(std::move(artist1));
  _textArtistList2.at(row)->SetText(std::move(artist2));
  _textTitleList1.at(row)->SetText(std::move(title1));
  _textTitleList2.at(row)->SetText(std::move(title2));
}

// Rows without a song still use up a call. With 7 songs, the calls for 10, 9 and 8 only count
// down, and the fourth reveals row 7 from _rankingMusicIds[6].
void MusicRankingViewController::SetRankingInfo() {
  if (_setRanking <= std::ssize(_rankingMusicIds)) {
    const int musicId = _rankingMusicIds[_setRanking - 1];
    const Caption song = CaptionOf(MasterDataAccessor::music.Find(musicId));
    // Both captions get the same song, so the row reads right whichever of them is in view.
    SetText(_setRanking, song.artist, song.artist, song.title, song.title);
    _reelList.at(_setRanking - 1)->GetComponent<Animator>()->SetTrigger("Rest");
  }
  // Stops at 1. One more call would repeat row 1, whereas a value of 0 would index the list at -1.
  _setRanking = std::max(_setRanking - 1, 1);
}

Task<> MusicRankingViewController::OnClickClose() {
  // exchange marks the view as closing and tells whether it already was, so a second tap during
  // the wait does nothing.
  if (std::exchange(_isClosed, true)) co_return;
  _buttonClose->SetActive(false);
  _animCtrl->AnimationStart("out", {});
  co_await Delay(kOutSeconds, DestroyToken());
  Close();
  if (_onCloseCallback) _onCloseCallback();
}

}  // namespace ostrel
