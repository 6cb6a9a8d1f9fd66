/*
 * Keeps one animator for each judgement word and tempo marker, and shows one of a group by hiding
 * the whole group and then triggering the chosen animator. Awake hides both groups, and Initialize
 * runs through the words once out of sight.
 */
#include "live/stage/eff_judge.h"

#include <array>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "live/stage/off_screen.h"

namespace ostrel {
namespace {

// Indexed by the value of JudgeType, as _animators is, so the three must keep the same order.
constexpr std::array<std::string_view, 6> kAnimationSt = {"perfect", "great", "good",
                                                          "bad",     "miss",  "auto"};
constexpr std::array<std::string_view, 2> kTempoAnimSt = {"fast", "slow"};

// Hiding an animator has put it back to its start, so the same word twice pops twice.
void Pop(Animator& animator, std::string_view trigger) {
  animator.SetActive(true);
  // Clears a trigger that may still be pending before setting it afresh.
  animator.ResetTrigger(trigger);
  animator.SetTrigger(trigger);
}

}  // namespace

OSTREL_REGISTER(EffJudge, _animators, _tapTempoAnim, _musouTime);

void EffJudge::Awake() {
  SetEnable(false);
  SetTempoEnable(false);
}

void EffJudge::Initialize() {
  const Vec3 place = GetNode().LocalPosition();
  // Show makes each word visible for a moment, so the node moves away first and returns only after
  // the last word is hidden.
  GetNode().SetLocalPosition(kOffScreen);
  for (std::size_t i = 0; i < _animators.size(); ++i)
    Show(static_cast<MusicGameUtil::JudgeType>(i));
  SetEnable(false);
  GetNode().SetLocalPosition(place);
}

void EffJudge::Show(MusicGameUtil::JudgeType judgeType) {
  SetEnable(false);
  const auto index = static_cast<std::size_t>(judgeType);
  Pop(*_animators.at(index), kAnimationSt.at(index));
}

void EffJudge::SetEnable(bool isEnable) {
  for (const auto& word : _animators) word->SetActive(isEnable);
}

void EffJudge::ShowTempo(eTempoAnim tempoType) {
  SetTempoEnable(false);
  const auto index = static_cast<std::size_t>(tempoType);
  Pop(*_tapTempoAnim.at(index), kTempoAnimSt.at(index));
}

void EffJudge::SetTempoEnable(bool /*isEnable*/) {
  for (const auto& marker : _tapTempoAnim) marker->SetActive(false);
}

void EffJudge::MusouTime() {
  _musouTime->SetTrigger("skill");
}

}  // namespace ostrel
