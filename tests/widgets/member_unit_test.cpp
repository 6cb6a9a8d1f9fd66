/*
 * Checks how a member's face is changed, decorated and animated by reading the unit's layers and
 * the sprites that become visible. ChangeFace loads a face and fades it in on the layer that is
 * not in use, so the position of the visible layer tells how many changes took effect. Layers
 * gives a snapshot, while Watch collects sprite names over time, as blinking and lip movement show
 * only in passing.
 */
#include "widgets/member/member_unit.h"

#include <set>

#include "engine/asset/content_folder.h"
#include "engine/template/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/sound/appli_sound_manager.h"
#include "tests/fixtures/widget_test.h"
#include "widgets/member/member_unit_layer.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MemberUnitTest : public WidgetTest {
 protected:
  // The opacity of each layer; -1 for one that is switched off.
  std::vector<float> Layers() const {
    std::vector<float> alphas;
    // The true also returns inactive layers, so the result keeps one entry per layer and the
    // positions stay comparable.
    for (const auto& layer : _unit->GetNode().GetComponentsInChildren<MemberUnitLayer>(true)) {
      alphas.push_back(layer->IsActiveAndEnabled() ? CanvasGroup::AlphaOf(layer->GetNode()) : -1);
    }
    return alphas;
  }

  // The names of the sprites that appear within `seconds`.
  std::set<std::string> Watch(float seconds) {
    constexpr float kGlance = 0.05f;
    std::set<std::string> seen;
    // Samples every 0.05 seconds, about twenty times for one second. A sprite shown for less than
    // that between two samples is missed.
    for (float time = 0; time < seconds; time += kGlance) {
      StepSeconds(kGlance);
      for (const auto& image : _unit->GetNode().GetComponentsInChildren<Image>(true)) {
        if (image->IsActiveAndEnabled() && image->GetSprite())
          seen.insert(image->GetSprite()->Name());
      }
    }
    return seen;
  }

  // The await covers only the load; the 0.6 seconds after it let the cross-fade finish.
  void Show(const std::string& face) {
    Await(_unit->ChangeFace(101, 1, 1, face));
    StepSeconds(0.6);
  }

  ContentFolder _content;
  Ref<MemberUnit> _unit = Make<MemberUnit>("<member-unit/>");
};

TEST_F(MemberUnitTest, FacesCrossFadeOnAlternateLayers) {
  EXPECT_THAT(Layers(), ElementsAre(-1, -1));
  Show("a");
  // Asking for the face already shown completes at once and does not switch layers.
  EXPECT_TRUE(_unit->ChangeFace(101, 1, 1, "a").IsDone());
  EXPECT_THAT(Layers(), ElementsAre(1, -1));

  Await(_unit->ChangeFace(101, 1, 1, "b"));
  StepSeconds(0.2);
  EXPECT_THAT(Layers(), testing::Each(testing::AllOf(testing::Gt(0), testing::Lt(1))));
  StepSeconds(0.4);
  EXPECT_THAT(Layers(), ElementsAre(-1, 1));

  // A face that cannot be found still takes its turn: the first layer comes on at full opacity,
  // but no sprite is visible.
  Show("unknown");
  EXPECT_THAT(Layers(), ElementsAre(1, -1));
  EXPECT_THAT(Watch(0.1f), IsEmpty());

  _unit->FadeOut(1);
  // Setting the opacity ends the running fade; otherwise the layer would be gone after the two
  // seconds.
  _unit->SetAlpha(1);
  StepSeconds(2);
  EXPECT_THAT(Layers(), ElementsAre(1, -1));
}

TEST_F(MemberUnitTest, ASlowLoadDoesNotCoverALaterFace) {
  const auto atlas =
      _content.Resolve<SpriteAtlas>("misc/sprite_atlas/member/102/2_2_c_spriteatlas");
  const auto base = _content.Resolve<Sprite>("misc/textures/story/member/102/2_2_png");
  const Task<> slow = _unit->ChangeFace(101, 1, 1, "a");
  // This overload gets assets that are already loaded, so it overtakes the pending load of face a,
  // which must not come out on top when it arrives.
  _unit->ChangeFace(atlas, base);
  Await(slow);
  StepSeconds(1);
  EXPECT_THAT(Layers(), ElementsAre(-1, 1));

  _unit->ShowAddParts(std::vector<std::string>{"unknown", "blush", "unknown", "mouth_2"});
  // Names that match nothing are skipped, and mouth_2 does not appear as a part because the mouth
  // is drawn by the lip movement. Eight seconds are long enough to catch a blink. The names are in
  // alphabetical order because a set is compared.
  EXPECT_THAT(Watch(8), ElementsAre("2_2_png", "blush", "eye_1", "eye_2", "mouth_1"));
  _unit->HideAddPartsAll();
  EXPECT_FALSE(Watch(0.1f).contains("blush"));
}

TEST_F(MemberUnitTest, TheLipsFollowTheVoiceUnlessToldNotTo) {
  const auto sound = _content.Resolve<Template>("common/prefabs/manager/applisoundmanager_prefab")
                         ->Instantiate<AppliSoundManager>();
  sound->Initialize();
  Show("a");
  _unit->SetLipSync(true);
  EXPECT_FALSE(Watch(1).contains("mouth_3"));
  Await(sound->PlayVoice("vo_101_greeting"));
  EXPECT_TRUE(Watch(1).contains("mouth_3"));
  StepUntil([&] { return !sound->IsPlayingVoice(); });
  // Leaves the lips a few frames to notice that the voice has ended.
  Step(3);
  EXPECT_FALSE(Watch(1).contains("mouth_3"));

  // Without the tie to the voice, the lips move as long as lip sync is on, even in silence.
  _unit->SetSyncVoice(false);
  _unit->SetLipSync(true);
  EXPECT_TRUE(Watch(1).contains("mouth_3"));
  _unit->SetLipSync(false);
  EXPECT_FALSE(Watch(1).contains("mouth_3"));
}

}  // namespace
}  // namespace ostrel
