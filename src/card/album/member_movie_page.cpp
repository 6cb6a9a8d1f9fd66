/*
 * Shows the member on the movie page and plays one movie through the shared full-screen player,
 * which the page stops again when it is destroyed.
 */
#include "card/album/member_movie_page.h"

#include "card/album/member_album_schedulers.h"
#include "engine/scene/register.h"
#include "shell/sound/full_screen_movie.h"

namespace ostrel {

OSTREL_REGISTER(MemberMoviePrefabSceneController, OnClickMovieTest);
OSTREL_REGISTER(MemberProfilePrefabSceneController);

Task<> MemberMoviePrefabSceneController::OnCreate() {
  _context = GetSceneContext<MemberMovieSceneContext>();
  if (_context) ChangeMemberUnit(_context->memberId);
  return {};
}

Task<> MemberMoviePrefabSceneController::OnClickMovieTest() {
  // Set before the load, so that a page destroyed while the movie is still loading stops it too.
  _isMovieStarted = true;
  co_await FullScreenMovie::instance->Load(kMoviePath);
  FullScreenMovie::instance->SetStopOnTap(true);
  co_await FullScreenMovie::instance->Play(kMovieOrder);
}

}  // namespace ostrel

namespace ostrel {

void MemberMoviePrefabSceneController::OnDestroy() {
  // The player is shared, so it is stopped only if this page started it, and it may already be
  // gone.
  if (_isMovieStarted && FullScreenMovie::instance) FullScreenMovie::instance->Stop();
  MemberBasePrefabSceneController::OnDestroy();
}

}  // namespace ostrel
