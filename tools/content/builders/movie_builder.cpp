// Each animated SVG in content/movie becomes a movie.
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "engine/video/movie_encoder.h"
#include "tools/content/builder.h"
#include "tools/content/sound/performance.h"
#include "tools/content/svg/svg_animation.h"
#include "tools/content/svg/svg_renderer.h"
#include "tools/content/svg/svg_source.h"

namespace ostrel::content {
namespace {

constexpr int kFramesPerSecond = 24;

// A missing attribute, or one that does not start with a number, counts as 0, and the product is
// rounded: 2.5 seconds at 24 frames give 60, while 0.02 seconds give 0.48 and so 0.
int Count(const ExpandedSvg& svg, std::string_view attribute, int perUnit) {
  const auto found = svg.attributes.find(attribute);
  const double value = found == svg.attributes.end() ? 0 : std::atof(found->second.c_str());
  return static_cast<int>(std::lround(value * perUnit));
}

Bitmap DrawFrame(const ExpandedSvg& svg, int frame) {
  // The cast keeps the division from dropping the fraction: frame 36 stands at 1.5 seconds.
  return RenderSvg(FreezeSvg(svg.text, static_cast<double>(frame) / kFramesPerSecond), 1);
}

MovieFormat FormatOf(const ExpandedSvg& svg) {
  // The size is taken from a drawn picture, so the first frame is rendered here just to be
  // measured.
  const Bitmap first = DrawFrame(svg, 0);
  for (const int side : {first.width, first.height}) {
    if (side % MovieFormat::kSideMultiple != 0 || side > MovieFormat::kMaxSide) {
      throw std::invalid_argument("a movie's sides must be multiples of 8, and at most 4096");
    }
  }
  // The rate is a numerator over kFramerateD, so multiplying by that leaves 24 frames per second.
  return {first.width, first.height, kFramesPerSecond * MovieFormat::kFramerateD};
}

Bytes SoundOf(const ExpandedSvg& svg, const std::string& source, const SourceReader& read) {
  const auto score = svg.attributes.find("data-score");
  if (score == svg.attributes.end()) return {};
  // The score is named relative to the SVG: "../audio/a.score" in content/movie/b.svg becomes
  // content/audio/a.score once the path is normalised below.
  const auto path = std::filesystem::path(source).replace_filename(score->second);
  Recording music = Perform(Score::Read(path.lexically_normal(), read));
  // A loop in the recording is dropped, and data-repeat multiplies only the packets, so the sound
  // is written once for all rounds.
  music.loop.reset();
  return EncodeClip(music);
}

void BuildMovie(Job& job, const std::string& source) {
  const SourceReader read = [&](const std::string& path) { return job.Read(path); };
  const ExpandedSvg svg = ExpandSvg(source, {}, read);
  const int frames = Count(svg, "data-seconds", kFramesPerSecond);
  if (frames <= 0) throw ContentError(source, svg.rootLine, "a movie needs data-seconds");

  const MovieFormat format = FormatOf(svg);
  const std::vector<MoviePacket> round =
      EncodeMovie(format, frames, [&](int frame) { return DrawFrame(svg, frame); });
  // A round begins with a whole picture, so its packets can simply follow themselves.
  std::vector<MoviePacket> packets = round;
  // A data-repeat of 3 appends two more rounds; without it, or with 1, the single round stays.
  // `round` is kept apart because a vector must not be given its own elements as the range to
  // insert.
  for (int left = Count(svg, "data-repeat", 1); left > 1; --left) {
    packets.insert(packets.end(), round.begin(), round.end());
  }
  job.AddRawFile(fmt::format("raw/{}_usm", BundlePathOf(source)),
                 MovieFile::Write(format, packets, SoundOf(svg, source, read)));
}

void PlanMovies(Plan& plan) {
  for (const std::string& source : plan.Find(".svg")) {
    plan.Add(source, [source](Job& job) { BuildMovie(job, source); });
  }
}

const BuilderRegistration kMovies({.name = "movies",
                                   .folder = "content/movie",
                                   .plan = PlanMovies,
                                   .version = SvgRendererVersion()});

}  // namespace
}  // namespace ostrel::content
