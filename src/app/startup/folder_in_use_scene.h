// What a second game shows in its window, in place of the game, when another one holds its data
// folder: which process, and where, with only a way to quit. A game started from the desktop has
// no other place to say it.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class FolderInUse;

inline constexpr char kFolderInUseScene[] = "FolderInUseScene";

class FolderInUseSceneController : public Component {
  OSTREL_COMPONENT(FolderInUseSceneController, Component)

 public:
  void SetData(const FolderInUse& error);
  void OnClickQuit();

 private:
  Ref<BaseRichText> _textMessage;
};

// Needs a running engine; reads nothing of the data folder.
void ShowFolderInUse(const FolderInUse& error);

}  // namespace ostrel
