// Every script of the content plays: it reads, it has no fault, and all that it names was built.
#include <set>

#include <gmock/gmock.h>

#include "data/rules/csv_parser.h"
#include "data/rules/story_assets.h"
#include "data/rules/story_data.h"
#include "data/rules/story_script.h"
#include "engine/asset/content_folder.h"
#include "engine/asset/text_asset.h"
#include "engine/os/files.h"
#include "shell/sound/appli_movie_manager.h"

namespace ostrel {
namespace {

// The first test walks the addresses itself and the second goes through Scripts(); both take the
// same "misc/story/" and "_csv" addresses. Missing() only gathers names, so the tests decide what
// counts as a failure.
class ContentScripts : public testing::Test {
 protected:
  bool HasBundle(const std::string& path) const { return _content.FindBundle(path) != nullptr; }
  bool HasRawFile(const std::string& name) const {
    // Sounds and movies are looked up as plain files on disk, not as bundles of the content
    // folder.
    return FileExists(ContentLayout::OfThisBuild().PlainRawFile(name));
  }

  // What the line names that the build lacks.
  std::vector<std::string> Missing(const StoryData& line) const {
    // Gathers every lack of the line instead of stopping at the first, so one run tells all of
    // them.
    std::vector<std::string> missing;
    const auto need = [&](bool isThere, std::string what) {
      if (!isThere) missing.push_back(std::move(what));
    };
    // An empty name is a slot without a figure and needs nothing. A chara without member data
    // needs one picture; a member needs both an atlas and a base sprite, each reported by itself.
    const auto figure = [&](const std::string& chara) {
      if (chara.empty()) return;
      if (!StoryUtil::IsMemberData(chara)) {
        const std::string picture = StoryUtil::GetStoryMemberOtherSpriteBundleName(chara, true);
        return need(HasBundle(picture), picture);
      }
      const std::string atlas = StoryUtil::GetStoryMemberSpriteAtlasAssetBundleName(chara, true);
      const std::string base = StoryUtil::GetStoryMemberBaseSpriteBundleName(chara, true);
      need(HasBundle(atlas), atlas);
      need(HasBundle(base), base);
    };
    for (const std::string* chara : {&line.chara1, &line.chara2, &line.chara3}) figure(*chara);
    if (!line.bg.empty()) need(HasBundle(StoryUtil::GetBgAssetPath(line.bg, true)), line.bg);
    for (const std::string* effect : {&line.bgEffectBack, &line.bgEffectFront}) {
      if (effect->empty()) continue;
      // The effect's text carries more than its id: the id picks the effect's own bundle, and for
      // some ids further parts of the text name a stamp or figures that must be there too.
      const int id = StoryUtil::GetBgEffectId(*effect);
      need(HasBundle(StoryUtil::GetBgEffectAssetPath(id, true)), *effect);
      if (id == 41000) {
        const std::string stamp =
            StoryUtil::GetStampAssetBundleName(StoryUtil::GetBgEffectSecondId(*effect), true);
        need(HasBundle(stamp), stamp);
      }
      // An effect 39000 names one figure, at place 1, and 40000 names two, at places 1 and 2. They
      // go through the same check as the line's own charas.
      if (id == 39000 || id == 40000) figure(StoryUtil::GetBgEffectData(*effect, 1));
      if (id == 40000) figure(StoryUtil::GetBgEffectData(*effect, 2));
    }
    if (!line.voice1.empty()) {
      need(HasRawFile(fmt::format("raw/audio/voice/{}_acb", line.voice1)), line.voice1);
    }
    // kBgmMute stands in the bgm column without being a track, so looking for its file would
    // report a false lack.
    if (!line.bgm.empty() && line.bgm != StoryScript::kBgmMute) {
      need(HasRawFile(fmt::format("raw/audio/bgm/{}_acb", line.bgm)), line.bgm);
    }
    if (!line.movie.empty()) {
      need(HasRawFile(AppliMovieManager::GetAssetBundleName(line.movie)), line.movie);
    }
    return missing;
  }

  // The lines of every script of the content, by its address.
  std::vector<std::pair<std::string, std::vector<StoryData>>> Scripts() const {
    std::vector<std::pair<std::string, std::vector<StoryData>>> scripts;
    for (const std::string& address : _content.ListAssets(TextAsset::kKind)) {
      if (!address.starts_with("misc/story/") || address.find("_csv") == std::string::npos)
        continue;
      const auto text = _content.Resolve<TextAsset>(address);
      scripts.emplace_back(address, CSVParser<StoryData>::Parse(text->Text()));
    }
    return scripts;
  }

  const ContentFolder _content;
};

// Parsing here rather than through Scripts() keeps a throw under the trace of its address. A
// script that does not parse ends the test, while faults and missing assets are gathered over all
// lines.
TEST_F(ContentScripts, EveryScriptReadsHasNoFaultAndFindsAllThatItNames) {
  int scripts = 0;
  for (const std::string& address : _content.ListAssets(TextAsset::kKind)) {
    if (!address.starts_with("misc/story/") || address.find("_csv") == std::string::npos) continue;
    ++scripts;
    SCOPED_TRACE(address);
    const auto text = _content.Resolve<TextAsset>(address);
    std::vector<StoryData> lines;
    ASSERT_NO_THROW(lines = CSVParser<StoryData>::Parse(text->Text()));
    EXPECT_EQ(StoryScript::FindFault(lines), std::nullopt);
    for (const StoryData& line : lines) {
      EXPECT_THAT(Missing(line), testing::IsEmpty()) << "line " << line.id;
    }
  }
  // Without a lower bound the test would pass with nothing checked if no address matched the
  // filter.
  EXPECT_GE(scripts, 6);
}

// Between them the stories show every way in which a figure and a background move, and every
// family of effect.
TEST_F(ContentScripts, TogetherTheyUseEveryMoveAndEveryEffect) {
  std::set<int> figureMoves;
  std::set<int> backgroundMoves;
  std::set<int> effects;
  for (const auto& [address, lines] : Scripts()) {
    for (const StoryData& line : lines) {
      for (const int move : {line.chara1Action, line.chara2Action, line.chara3Action}) {
        // Zero is left out, so the sets hold only the moves that a line asks for.
        if (move != 0) figureMoves.insert(move);
      }
      if (line.bgAction != 0) backgroundMoves.insert(line.bgAction);
      for (const std::string* effect : {&line.bgEffectBack, &line.bgEffectFront}) {
        // Integer division drops the last three digits, so variants count as one family: 29013 /
        // 1000 is 29, and times 1000 gives 29000.
        if (!effect->empty()) effects.insert(StoryUtil::GetBgEffectId(*effect) / 1000 * 1000);
      }
    }
  }
  // Supersets let the stories use further moves and effects; the test fails once no script uses
  // one of those listed.
  EXPECT_THAT(figureMoves, testing::IsSupersetOf({1, 2, 4, 11, 12, 21, 22}));
  EXPECT_THAT(backgroundMoves, testing::IsSupersetOf({1, 3, 5, 6}));
  EXPECT_THAT(effects, testing::IsSupersetOf({29000, 31000, 38000, 39000, 40000, 41000}));
}

}  // namespace
}  // namespace ostrel
