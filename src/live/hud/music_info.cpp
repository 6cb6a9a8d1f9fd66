/*
 * Loads the song's jacket, fills in the labels, and then shows the banner until an unscaled timer
 * starts its fade. Initialize drives the whole run. The flag behind IsShow is set before the
 * jacket loads and cleared when the fade begins, so it covers the wait but not the fade.
 */
#include "live/hud/music_info.h"

#include "data/master/music_tables.h"
#include "data/saves/in_game_parameters.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "live/music_game_util.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/card/card_marks.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr float kFadeSeconds = 1;

void ShowUnlessEmpty(BaseRichText& label, std::string text) {
  label.SetActive(!text.empty());
  label.SetText(std::move(text));
}

}  // namespace

OSTREL_REGISTER(MusicInfo, _imageJacket, _difficulty, _subtitle, _another, _parent, _musicName,
                _difficultImageColor);

Task<> MusicInfo::Initialize(std::shared_ptr<const InGameParameters> context, float delayTime,
                             std::function<void()> endInfo) {
  _isShow = true;
  co_await SpriteLoader::music.LoadJacket(context->musicId, _imageJacket);
  SetTexts(*context);
  // The flag drops and the fade starts before `endInfo` runs, so the callback already finds IsShow
  // false.
  const auto end = [this, endInfo] {
    _isShow = false;
    FadeInfo();
    endInfo();
  };
  Timer::After(this, delayTime, end, Clock::Unscaled);
  _parent->SetActive(true);
  if (_action) _action();
}

void MusicInfo::SetTexts(const InGameParameters& context) {
  const auto music = MasterDataAccessor::music.Get(context.musicId);
  const auto difficulty = MasterDataAccessor::musicDifficult.Find(context.difficulty);
  const auto version =
      MasterDataAccessor::musicDetailVersion.Find(context.musicId, context.versionId);

  _difficultImageColor->SetColor(MusicGameUtil::GetDifficultColor(context.difficulty));
  _difficultImageColor->SetActive(difficulty != nullptr);
  _difficulty->SetText(difficulty ? difficulty->name : "");
  _musicName->SetText(music->name);
  ShowUnlessEmpty(*_subtitle, music->subtitle);
  // Without a version row, or with the original version, the text is empty and the label is
  // hidden.
  ShowUnlessEmpty(*_another, version && !version->isOriginal ? version->description : "");
}

// A jacket that is already loaded takes no frame, so the banner can be there before this call.
void MusicInfo::showCallBack(std::function<void()> action) {
  _action = std::move(action);
  // The node stays active until the fade has ended, so an action handed over during the fade still
  // runs at once.
  if (_parent->GetNode().ActiveSelf() && _action) _action();
}

void MusicInfo::FadeInfo() {
  TweenAlpha(_parent, 0, kFadeSeconds).OnComplete(this, [this] { _parent->SetActive(false); });
}

}  // namespace ostrel
