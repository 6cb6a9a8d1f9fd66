/*
 * Makes one kind of sound, a rising tone, and wraps it as a clip, a cue sheet or a movie's sound
 * track. The movie's pictures are plain greys, so that a test can tell a frame by its colour.
 */
#include "tests/support/sample_media.h"

#include <cmath>
#include <numbers>

#include "engine/video/movie_encoder.h"

namespace ostrel {

Recording RisingTone(double seconds, int channels) {
  Recording recording{.channels = channels};
  for (FrameCount frame = 0; frame < SecondsToFrames(seconds); ++frame) {
    const double time = FramesToSeconds(frame);
    // The phase in cycles. Its slope is the pitch, 300 + 80 * time: 300 Hz at the start, 380 Hz
    // after one second.
    const double cycles = 300 * time + 40 * time * time;
    const auto sample = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * cycles));
    // Samples are interleaved, and each channel gets the same one.
    recording.samples.insert(recording.samples.end(), channels, sample);
  }
  return recording;
}

AssetPtr<AudioClip> MakeClip(const Recording& recording) {
  return std::make_shared<AudioClip>("tone", EncodeClip(recording));
}

Bytes MakeCueSheetFile(const std::map<std::string, double>& cues) {
  std::map<std::string, Bytes> clips;
  for (const auto& [name, seconds] : cues) clips[name] = EncodeClip(RisingTone(seconds, 1));
  return CueSheet::Pack(clips);
}

Bytes MakeMovieFile(int frames, bool hasSound) {
  const MovieFormat format{.width = 64, .height = 48, .framerateN = 20'000};
  const auto packets = EncodeMovie(format, frames, [&](int frame) {
    Bitmap bitmap = Bitmap::Blank(format.width, format.height);
    std::ranges::fill(bitmap.rgba, MovieGrey(frame));
    return bitmap;
  });
  // The sound lasts as long as the pictures: 40 frames make 2 seconds.
  const double seconds = frames / format.FramesPerSecond();
  return MovieFile::Write(format, packets, hasSound ? EncodeClip(RisingTone(seconds)) : Bytes());
}

}  // namespace ostrel
