/*
 * Queues the work that goes with opening the song list. Ranking data goes into TempData, while the
 * result of the quest check goes into the page's own context. A player still in the tutorial also
 * gets the first song's sound downloaded.
 */
#include "music/quest_music_list_scheduler.h"

#include <fmt/format.h>

#include "data/api/requests/quest_requests.h"
#include "data/common/audio_paths.h"
#include "data/master/music_tables.h"
#include "data/master/quest_tables.h"
#include "data/stores/temp_data.h"
#include "data/stores/user_info.h"
#include "service/resources/appli_resource_manager.h"

namespace ostrel {
namespace {

constexpr int kTutorialChapterId = 11001;

// The answer replaces whatever TempData held before, and is kept there, not in the page's context.
class QuestRankingInfoTask : public SimpleTask {
  Task<> Run() override {
    TempData::questRankingInfoResponse = co_await PostRequest<QuestRankingInfoRequest>();
  }
};

class QuestCheckTask : public SceneTask<QuestMusicListSceneContext> {
  Task<> Run() override {
    auto answer = co_await PostRequest<QuestCheckRequest>();
    // An empty answer stands in for a null one, so the assignments below need no null check.
    if (!answer) answer = std::make_shared<QuestCheckResponse>();
    // Going back to the page uses its context again, so these are also cleared.
    context->isOriconRankingAnimation = answer->oricon_ranking_info.year != 0;
    context->scoreMissionClearIds = answer->scoreMissionClearIds;
    context->reward = answer->reward;
  }
};

// The guided first live cannot stop for a download.
class TutorialMusicDownloadTask : public SimpleTask {
  Task<> Run() override {
    const int musicId = MasterDataAccessor::questMainChapter.Get(kTutorialChapterId)->musicId;
    // The name is built from the id of the song's original version, not from the song's id. A
    // version id of 1001 gives "music/music_1001" as the path to convert.
    const std::string sheet = AudioPaths::GetAssetBundleNameAcb(
        fmt::format("music/music_{}", MusicDetailVersionMasterAccessor::GetOriginal(musicId)->id));
    if (AppliResourceManager::IsFileDownloaded(sheet)) co_return;
    co_await AppliResourceManager::DownloadAsset({sheet}, /*includeDependencies=*/false,
                                                 /*isHashList=*/false, /*force=*/false,
                                                 /*isNotifyDownload=*/true);
  }
};

}  // namespace

void QuestMusicListScheduler::Init() {
  AddTask<QuestRankingInfoTask>();
  AddTask<QuestCheckTask>();
  // Once the tutorial is complete, the download task is not even queued.
  if (!ServerData::userInfo->IsCompleteTutorial()) AddTask<TutorialMusicDownloadTask>();
}

}  // namespace ostrel
