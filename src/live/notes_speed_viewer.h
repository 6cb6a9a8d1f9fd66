// One note that falls again and again, drawn into a 16:9 texture, to show a speed and a design.
// Its template is "common/prefabs/popup/ingamesettingpopup/notesspeedviewer_prefab". Like the stage
// of a live it belongs at the top of the scene, so whoever makes it also destroys its node.
#pragma once

#include <map>

#include "data/master/song_score_data.h"
#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace ostrel {

class Camera;
class PreviewNote;
class RawImage;
class Sprite;

class NotesSpeedViewer : public Component {
  OSTREL_COMPONENT(NotesSpeedViewer, Component)

 public:
  static constexpr int NotesDesignNum = 4;

  NotesSpeedViewer& SetView(const Ref<RawImage>& rawImage);
  // Until then the note has the first design.
  Task<> SetNotesTexture(int designId);
  // The first call starts the falls. A later speed is that of the next fall.
  NotesSpeedViewer& PlayViewStatus(float speed);
  // The fall that is under way is the last.
  void EndView();
  Task<> LoadNotesTexture();

 private:
  void Awake() override;
  void Fall();

  Ref<Camera> _camera;
  Ref<PreviewNote> _notes;

  TexturePtr _notesSpeedTexture;
  float _notesSpeed = 5;
  ScoreData _dummyScoreData;
  std::map<int, AssetPtr<Sprite>> _notesList;
  int _designId = 1;
  bool isPlay = false;
  bool isInit = false;
  bool isLoad = false;
};

}  // namespace ostrel
