// The enumerations of pages, views and popups. Their numbers travel to the server, into saves and
// into bundle names, so none may change.
#pragma once

namespace ostrel::AppliEnum {

enum class ChangeSceneMode { PREFAB_SCENE = 1, ENGINE_SCENE };
// The curtain shown while a page changes.
enum class PrefabSceneTransitionType { NONE, TYPE_SIMPLE, TYPE_TALK, WHITE };
enum class HeaderType { NONE, TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5 };
// The screen edges that content keeps clear of.
enum class SceneSafeAreaType { ALL_ZERO, LEFT, LEFT_RIGHT, LEFT_RIGHT_BOTTOM, BOTTOM };
enum class ViewCallBackStatus { SUCCESS_CLOSE, ERROR_CLOSE };
enum class ViewOpenType { NONE, FADE, SCALE };
enum class ImageFilterType { BLUR, NONE };
enum class ImageFilterColorType { WHITE, BLACK };
enum class PopupSizeType { SIZE_L, SIZE_M, SIZE_S };

}  // namespace ostrel::AppliEnum
