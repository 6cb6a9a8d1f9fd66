/*
 * Loads the jackets of the songs in the context, then plays the opening animation and shows the
 * buttons when its callback runs. From there the player either closes the view or goes on to the
 * song list.
 */
#include "music/music_open_view_controller.h"

#include "data/common/appli_enum/lives.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "music/quest_music_list_scheduler.h"
#include "music/select/main_music_list.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(MusicOpenViewController, _animationController, _jacketImages, _buttons, _liveButton,
                OnClickClose, OnClickLive);

Task<> MusicOpenViewController::OnCreate() {
  _context = GetViewContext<Context>();
  // Hidden first, because the loads below can take a while.
  _buttons->SetActive(false);
  _liveButton->SetActive(_context->isLiveButton);
  // Each load is awaited in turn, so the animation starts after the last one. With 5 images and 2
  // songs, the last 3 frames are hidden; songs beyond the images get no jacket.
  for (std::size_t i = 0; i < _jacketImages.size(); ++i) {
    if (i < _context->musicIds.size()) {
      co_await LoaderMusic::LoadJacket(_context->musicIds[i], _jacketImages[i], DestroyToken());
    } else {
      _jacketImages[i]->GetNode().Parent()->SetActive(false);
    }
  }
  co_await NextFrame(DestroyToken());
  _animationController->AnimationStart(Bind(this, [this] { _buttons->SetActive(true); }));
}

void MusicOpenViewController::OnClickClose() {
  if (_context->onClose) _context->onClose();
  Close(Status::SUCCESS_CLOSE);
}

void MusicOpenViewController::OnClickLive() {
  const std::vector<int>& musicIds = _context->musicIds;
  OpenPage<QuestMusicListScheduler>([&](QuestMusicListSceneContext& context) {
    context.questTypeId = static_cast<int>(AppliEnum::QuestType::MAIN);
    // The first song decides the chapter. The check is needed, as front() must not be called on an
    // empty vector.
    context.chapterId = musicIds.empty() ? 0 : MainMusicList::ChapterOfMusic(musicIds.front());
  });
}

}  // namespace ostrel
