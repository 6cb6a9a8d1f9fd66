/*
 * Builds a small valid file of each kind, damages it by one byte or one cut at a time, and hands
 * it to the code that loads it and, for sound and film, decodes it. One test leaves the checksum
 * stale, so the load must fail with an error that names the file. The other recomputes the
 * checksum, so that the altered byte gets past it to the parsing behind.
 */
#include <random>

#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/audio/audio_project.h"
#include "engine/audio/clip_decoder.h"
#include "engine/video/movie_decoder.h"
#include "tests/support/sample_media.h"

namespace ostrel {
namespace {

void UseClip(const AssetPtr<AudioClip>& clip) {
  std::vector<float> samples(kSampleRate);
  ClipDecoder({.clip = clip, .loop = clip->Loop()}).Read(samples);
  clip->LevelAt(clip->Frames() - 1);
}

struct Kind {
  Bytes (*make)();
  void (*use)(ByteView file);
};

const std::array<Kind, 4> kKinds{{
    {[] { return EncodeClip(RisingTone(0.1)); },
     [](ByteView file) { UseClip(std::make_shared<AudioClip>("sample", file)); }},
    {[] { return MakeCueSheetFile({{"tap", 0.05}}); },
     [](ByteView file) {
       const CueSheet sheet("sample", file);
       for (const std::string& cue : sheet.CueNames()) UseClip(sheet.Find(cue));
     }},
    {[] { return AudioProject{{{"voices", 1.0f}}}.Write(); },
     [](ByteView file) { AudioProject::Read("sample", file); }},
    {[] { return MakeMovieFile(4, false); },
     [](ByteView file) {
       const auto movie = std::make_shared<MovieFile>(MovieFile::Read("sample", file));
       MovieDecoder(movie).Decode(movie->FrameTotal() - 1);
     }},
}};

// The last four bytes hold the CRC-32 of what precedes them, low byte first: 0x11223344 is stored
// as 44 33 22 11. The file must have at least four bytes, or the size wraps around.
void RepairChecksum(Bytes& file) {
  const std::size_t size = file.size() - 4;
  const auto checksum = crc32_z(0, file.data(), size);
  for (std::size_t i = 0; i < 4; ++i) file[size + i] = static_cast<std::uint8_t>(checksum >> 8 * i);
}

TEST(DamagedMediaTest, EveryCutAndEveryChangedByteIsAnErrorThatNamesTheFile) {
  const auto isRefused =
      testing::ThrowsMessage<AssetError>(testing::HasSubstr("sample is damaged"));
  for (const Kind& kind : kKinds) {
    const Bytes file = kind.make();
    // The undamaged file has to pass first, or the refusals below would prove nothing.
    kind.use(file);
    for (std::size_t i = 0; i < file.size(); ++i) {
      Bytes changed = file;
      // Flipping a bit is sure to change the byte, where a fixed value might equal the old one.
      changed[i] ^= 0x10;
      ASSERT_THAT([&] { kind.use(changed); }, isRefused);
      ASSERT_THAT([&] { kind.use(ByteView(file).first(i)); }, isRefused);
    }
  }
}

TEST(DamagedMediaTest, NonsenseUnderAGoodChecksumIsRefusedOrPlayedButNeverCrashes) {
  std::mt19937 random(1);
  for (const Kind& kind : kKinds) {
    const Bytes file = kind.make();
    int refused = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(file.size(), 300); ++i) {
      Bytes forged = file;
      forged[i] = static_cast<std::uint8_t>(random());
      RepairChecksum(forged);
      try {
        kind.use(forged);
      } catch (const AssetError&) {
        ++refused;
      }
    }
    // A loader that took any content under a matching checksum would fail here.
    EXPECT_GT(refused, 4);
  }
}

}  // namespace
}  // namespace ostrel
