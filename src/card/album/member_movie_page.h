// The movie and profile pages of the album, which hold little of their own: the movie page shows
// the member and plays the album's movie, and the profile page is all its template.
#pragma once

#include <memory>

#include "card/album/member_album_page.h"

namespace ostrel {

struct MemberMovieSceneContext;

class MemberMoviePrefabSceneController : public MemberBasePrefabSceneController {
  OSTREL_COMPONENT(MemberMoviePrefabSceneController, MemberBasePrefabSceneController)

 public:
  // Every member's page plays the same movie.
  static constexpr char kMoviePath[] = "opening/99999";
  static constexpr int kMovieOrder = 10100;

  Task<> OnClickMovieTest();

 private:
  Task<> OnCreate() override;
  // Leaving by the back key must not leave the movie over the next page.
  void OnDestroy() override;

  std::shared_ptr<MemberMovieSceneContext> _context;
  bool _isMovieStarted = false;
};

class MemberProfilePrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(MemberProfilePrefabSceneController, BasePrefabSceneController)

 private:
  Task<> OnCreate() override { return {}; }
};

}  // namespace ostrel
