/*
 * Fills the popup with a song's title, credits, jacket and the singers of its other versions.
 * Initialize writes the texts straight from the master data and starts the jacket load, with
 * scrolling locked until OnOpen.
 */
#include "music/song/music_info_popup.h"

#include <fmt/format.h>

#include "data/rules/music_util.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(MusicInfoPopup, _scrollRect, _jacket, _textTitle, _textDetail, _textOriginal,
                _textAnother, _anotherObj);

void MusicInfoPopup::Initialize(int musicId) {
  _scrollRect->SetDraggable(false);
  const auto music = MasterDataAccessor::music.Get(musicId);
  const std::string singer = MusicUtil::GetSinger(musicId);
  _textTitle->SetText(music->name);
  _textDetail->SetText(fmt::format("歌唱：{}\n作詞：{}\n作曲：{}\n編曲：{}", singer, music->writer,
                                   music->composer, music->arrangement));
  _textOriginal->SetText(singer);
  // The texts do not wait for the picture, and the load is tied to the popup's life by its destroy
  // token.
  LoaderMusic::LoadJacket(musicId, _jacket, DestroyToken());

  const auto versions = MasterDataAccessor::musicDetailVersion.All(musicId);
  std::string others;
  for (const auto& version : versions) {
    // Three versions with one marked as original give two lines, each closed by a line break.
    if (version->isOriginal != 1) others += MusicUtil::GetSinger(*version) + "\n";
  }
  // A song with a single version has nothing to compare, so the whole block is hidden.
  _anotherObj->SetActive(versions.size() > 1);
  _textAnother->SetText(std::move(others));
}

Task<> MusicInfoPopup::OnOpen() {
  _scrollRect->SetDraggable(true);
  return {};
}

}  // namespace ostrel
