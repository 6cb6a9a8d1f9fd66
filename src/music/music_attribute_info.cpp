/*
 * Writes a song's texts, level and attribute figures at once and then waits for the jacket, so
 * that the rest can be read while the image loads. The values come from the song's master row,
 * apart from the difficulty's name and the level, which ShowDifficulty looks up.
 */
#include "music/music_attribute_info.h"

#include <array>

#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "music/attribute_meter.h"
#include "music/song_level.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/card/card_marks.h"
#include "widgets/text/auto_scroll_text.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(MusicAttributeInfo, _jacket, _difficultImageColor, _textDifficult, _textLevel,
                _textTitle, _textRateAttribute1, _textRateAttribute2, _textRateAttribute3,
                _textRateAttribute4, _attributeMeter);

Task<> MusicAttributeInfo::Initialize(DtoPtr<DTOMusic> dtoMusic, int difficult) {
  ShowDifficulty(dtoMusic->id, difficult);
  _textTitle->SetText(dtoMusic->name);
  _textRateAttribute1->SetFormatText("{0}%", dtoMusic->attribute1);
  _textRateAttribute2->SetFormatText("{0}%", dtoMusic->attribute2);
  _textRateAttribute3->SetFormatText("{0}%", dtoMusic->attribute3);
  _textRateAttribute4->SetFormatText("{0}%", dtoMusic->attribute4);
  _attributeMeter->UpdateView(*dtoMusic);

  // Hidden during the load, so that the jacket of a song shown before does not stand beside the
  // new title.
  _jacket->SetActive(false);
  co_await LoaderMusic::LoadJacket(dtoMusic->id, _jacket, _jacketLoad.Renew());
  _jacket->SetActive(true);
}

void MusicAttributeInfo::ShowDifficulty(int musicId, int difficult) {
  using enum AppliEnum::ColorType;
  // In the order of the difficulty numbers, which start at 1: difficulty 4 takes kColors[3],
  // difficult_expert.
  constexpr std::array kColors = {difficult_easy, difficult_normal, difficult_hard,
                                  difficult_expert, difficult_special};
  const auto row = MasterDataAccessor::musicDifficult.Find(difficult);
  _textDifficult->SetText(row ? row->name : "");
  // A number outside 1 to 5 leaves the colour as it was, while the name above becomes empty if the
  // table has no such row.
  if (difficult >= 1 && difficult <= std::ssize(kColors)) {
    _difficultImageColor->SetColor(kColors[difficult - 1]);
  }
  _textLevel->SetFormatText("Lv.{0}", LevelText(SongLevel(musicId, difficult)));
}

}  // namespace ostrel
