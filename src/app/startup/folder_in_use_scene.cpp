/*
 * Loads the scene that stands in for the game, fills in its message and quits the engine on a
 * click. ShowFolderInUse loads first and then searches, since the controller exists only once its
 * scene does.
 */
#include "app/startup/folder_in_use_scene.h"

#include "app/startup/shipped_scenes.h"
#include "engine/core/engine.h"
#include "engine/os/folder_lock.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shell/popup/file_error_message.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// {0} takes the process, or nothing, and {1} the folder's path.
constexpr char kMessage[] =
    "このデータフォルダは、<br>ほかのゲーム{0}が使っています。<br>"
    "そのゲームを終了してから、もう一度起動してください。<br><size=20>{1}</size>";

}  // namespace

OSTREL_REGISTER(FolderInUseSceneController, _textMessage, OnClickQuit);

void FolderInUseSceneController::SetData(const FolderInUse& error) {
  // A holder of "4321" gives "（プロセス 4321）"; an unknown one leaves no empty brackets in the
  // sentence.
  const std::string holder =
      error.Holder().empty() ? std::string() : Format("（プロセス {0}）", error.Holder());
  _textMessage->SetText(Format(kMessage, holder, ShownPath(error.Folder())));
}

void FolderInUseSceneController::OnClickQuit() {
  Engine::Current().RequestQuit();
}

void ShowFolderInUse(const FolderInUse& error) {
  LoadShippedScene(kFolderInUseScene, Scene::LoadMode::Replace);
  const auto scene = Scene::Find<FolderInUseSceneController>();
  if (scene) scene->SetData(error);
}

}  // namespace ostrel
