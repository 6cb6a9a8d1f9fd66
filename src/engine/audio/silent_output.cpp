/*
 * Lets time pass in place of playing anything. `SilentOutput` holds the time last given to
 * `Update`, and its voices read it by reference, so they must not outlive the output. A voice
 * turns its unpaused seconds into frames, which stand still between updates.
 */
#include <algorithm>

#include "engine/audio/audio_output.h"

namespace ostrel {
namespace {

class SilentVoice final : public OutputVoice {
 public:
  SilentVoice(const double& now, const ClipRange& range, bool isPaused) : _now(now), _since(now) {
    if (!range.loop) _length = range.End() - range.start;
    _isPaused = isPaused;
  }

  void SetGain(float) override {}

  void SetPaused(bool isPaused) override {
    // Banks the time so far before `_since` and `_isPaused` change, as `Seconds` depends on both.
    // Started at 10, paused at 12 and resumed at 15, a voice has 2 + 1 = 3 seconds at 16.
    _earlierSeconds = Seconds();
    _since = _now;
    _isPaused = isPaused;
  }

  std::optional<FrameCount> Played() const override {
    const FrameCount frames = SecondsToFrames(Seconds());
    if (frames <= 0) return std::nullopt;
    // The cap lets `HasEnded` test for equality. A loop has no length and counts on.
    return std::min(frames, _length.value_or(frames));
  }

  bool HasEnded() const override { return _length && Played() == _length; }

 private:
  double Seconds() const { return _earlierSeconds + (_isPaused ? 0 : _now - _since); }

  const double& _now;
  double _since;
  double _earlierSeconds = 0;
  bool _isPaused = false;
  std::optional<FrameCount> _length;
};

class SilentOutput final : public AudioOutput {
 public:
  explicit SilentOutput(double now) : _now(now) {}

  std::unique_ptr<OutputVoice> Start(const ClipRange& range, float, bool isPaused) override {
    return std::make_unique<SilentVoice>(_now, range, isPaused);
  }

  void Update(double now) override { _now = now; }
  std::size_t VoiceSize() const override { return sizeof(SilentVoice); }

 private:
  double _now;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSilentOutput(double now) {
  return std::make_unique<SilentOutput>(now);
}

}  // namespace ostrel
