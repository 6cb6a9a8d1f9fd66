/*
 * Follows music from the text of a score through its notes to the samples, and then checks the
 * built sample sounds. The score tests read text directly and need no files. At the default tempo
 * a beat lasts half a second and a bar has four, which is where the expected times come from. The
 * last test decodes every cue found in the build's output, so the content must have been built.
 */
#include <gmock/gmock.h>

#include "engine/asset/content_layout.h"
#include "engine/audio/clip_decoder.h"
#include "engine/audio/cue_sheet.h"
#include "engine/os/files.h"
#include "tools/content/builder.h"
#include "tools/content/sound/performance.h"

namespace ostrel::content {
namespace {

using testing::ElementsAre;

Score ReadScore(const std::string& body) {
  const std::string text = "instrument tone sine sustain=1 release=0.01 reverb=0.3\n" + body;
  return Score::Read("song.score", [&](const std::string&) -> std::string_view { return text; });
}

TEST(ScoreTest, WritesOutEveryRepeatWithItsBeatsAndPitches) {
  const Score score = ReadScore(R"(key D major
    pattern low
      tone arp 1-.3
    section verse 2
      chords I | vi V
      play low
    section end 2
      tone tune . 1' 7b, - | - .
    order verse end)");
  std::vector<std::string> notes;
  for (const ScoreNote& note : score.notes) {
    notes.push_back(fmt::format("{:g}+{:g} {:g}", note.beat, note.beats, note.pitch));
  }
  // In D major the arpeggio's 1 and 3 are the chord's first and third tones: 62 and 69 for I. In
  // bar two, vi gives 59 on beat 4 and V gives 64 on beat 7. The tune starts at beat 8 with a
  // rest; 1' is 62 + 12, and 7b, is 73 - 1 - 12 = 60, held over the bar line for 4 beats.
  EXPECT_THAT(notes, ElementsAre("0+2 62", "3+1 69", "4+2 59", "7+1 64", "9+1 74", "10+4 60"));
  EXPECT_EQ(score.sections.back().firstBar, 2);
  EXPECT_EQ(score.Seconds(score.Bars() * score.beatsPerBar), 8);
}

TEST(ScoreTest, AFaultNamesItsLine) {
  for (const char* fault : {"tone hits x.x.x", "tone tune 1 | 2 | 3", "tone tune 8", "tuba hits x",
                            "tone chord x", "chords IX", "play nothing", "tempo fast",
                            "instrument horn saw colour=1", "instrument horn saw decay=0"}) {
    EXPECT_THAT([&] { ReadScore(fmt::format("section a 4\n{}\norder a", fault)); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("song.score:3:")))
        << fault;
  }
}

TEST(ScoreTest, NotesSoundOnTheirBeatsAtTheirPitch) {
  const Recording sound = Perform(ReadScore("section a 1\ntone tune . 6 - -\norder a"));
  const auto left = [&](FrameCount frame) { return sound.samples[frame * kOutputChannels]; };
  // Searches for the first audible frame and relies on there being one. The rest takes one beat,
  // so the note should start at 0.5 s.
  FrameCount onset = 0;
  while (std::abs(left(onset)) < 0.01f) ++onset;
  EXPECT_NEAR(FramesToSeconds(onset), 0.5, 0.001);
  int cycles = 0;
  // Counts upward crossings of zero through one second, so the count is the pitch in Hz. The note
  // is held for three beats, 1.5 s, and outlasts the count.
  for (FrameCount frame = onset; frame < onset + kSampleRate; ++frame) {
    if (left(frame) <= 0 && left(frame + 1) > 0) ++cycles;
  }
  EXPECT_NEAR(cycles, 440, 1);
}

TEST(ScoreTest, ALoopTurnsBackWhereBothRoundsSoundAlike) {
  const Recording sound = Perform(ReadScore(R"(
    section intro 1
      tone tune 5 5 5 5
    section round 2
      tone tune 1 2 3 4 | 3 - 2 1
    order intro round
    loop round)"));
  // The loop is one round long, 8 beats or 4 s. It cannot start on the round's first frame, as the
  // intro's 5 sounds just before that while the round's closing 1 sounds before its end.
  const AudioLoop loop = sound.loop.value();
  EXPECT_EQ(loop.end - loop.start, 4 * kSampleRate);
  // Playback jumps from the end to the start, so what leads up to both must match, or the jump
  // would be heard.
  for (FrameCount before = 1; before < 2000; ++before) {
    ASSERT_NEAR(sound.samples[(loop.start - before) * kOutputChannels],
                sound.samples[(loop.end - before) * kOutputChannels], 0.003f);
  }
}

TEST(SampleSoundsTest, EveryCueIsAudibleAndNoneClips) {
  const auto folder = ContentLayout::OfThisBuild().PlainRawFile("raw/audio");
  int cues = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (!file.path().string().ends_with("_acb")) continue;
    const CueSheet sheet(file.path().string(), ReadFile(file));
    for (const std::string& cue : sheet.CueNames()) {
      const AssetPtr<AudioClip> clip = sheet.Find(cue);
      std::vector<float> samples(clip->Frames() * kOutputChannels);
      ClipDecoder({.clip = clip}).Read(samples);
      float peak = 0;
      for (const float sample : samples) peak = std::max(peak, std::abs(sample));
      EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.05f), testing::Lt(1))) << cue;
      // Background music has to loop; other cues may or may not.
      EXPECT_TRUE(clip->Loop() || !cue.starts_with("bgm_")) << cue;
      ++cues;
    }
  }
  // Without this, a folder with no cue sheets would pass.
  EXPECT_GT(cues, 100);
}

}  // namespace
}  // namespace ostrel::content
