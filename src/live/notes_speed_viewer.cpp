/*
 * Renders a falling note into its own texture and keeps it going by handing Fall to the note as
 * its end callback. Awake makes the texture, so SetView must come after it. Speed and play state
 * are read only as a fall begins, while a new design reaches the note as soon as its picture is at
 * hand.
 */
#include "live/notes_speed_viewer.h"

#include "engine/core/bind.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/ui/raw_image.h"
#include "live/music_game_asset_loader.h"
#include "live/preview_note.h"

namespace ostrel {
namespace {

constexpr int kTextureWidth = 960;
constexpr int kTextureHeight = 540;
constexpr int kTapPicture = 1;

}  // namespace

OSTREL_REGISTER(NotesSpeedViewer, _camera, _notes);

void NotesSpeedViewer::Awake() {
  _notesSpeedTexture = Texture::Create(kTextureWidth, kTextureHeight, Texture::Format::Target);
  _camera->SetTarget(_notesSpeedTexture);
}

NotesSpeedViewer& NotesSpeedViewer::SetView(const Ref<RawImage>& rawImage) {
  rawImage->SetTexture(_notesSpeedTexture);
  _dummyScoreData = {};
  return *this;
}

Task<> NotesSpeedViewer::SetNotesTexture(int designId) {
  // Of several choices made while the pictures load, the last one holds.
  _designId = designId;
  if (!isLoad) co_await LoadNotesTexture();
  isLoad = true;
  // A design outside 1 to NotesDesignNum finds no entry, and the note keeps its present sprite.
  const auto picture = _notesList.find(_designId);
  if (_notes && picture != _notesList.end()) _notes->SetNotesSprite(picture->second);
}

Task<> NotesSpeedViewer::LoadNotesTexture() {
  for (int design = 1; design <= NotesDesignNum; ++design) {
    _notesList[design] = co_await MusicGameAssetLoader::LoadNotesTexture(
        kTapPicture, design, MusicGameAssetLoader::NotesTextureType::Normal);
  }
}

NotesSpeedViewer& NotesSpeedViewer::PlayViewStatus(float speed) {
  isPlay = true;
  _notesSpeed = speed;
  // Only a call that finds isInit false starts the falls; a later one would otherwise restart the
  // note midway.
  if (!std::exchange(isInit, true)) Fall();
  return *this;
}

void NotesSpeedViewer::EndView() {
  isPlay = isInit = false;
}

void NotesSpeedViewer::Fall() {
  if (isPlay) _notes->Fall(_dummyScoreData, _notesSpeed, Bind(this, &Self::Fall));
}

}  // namespace ostrel
