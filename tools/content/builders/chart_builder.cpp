// Lays the charts of each song on its score. content/charts/songs.charts lists them.
#include <fmt/format.h>

#include "engine/json/json.h"
#include "tools/content/builder.h"
#include "tools/content/chart/chart_rules.h"
#include "tools/content/chart/choreography.h"
#include "tools/content/chart/notation.h"
#include "tools/content/sound/score.h"

namespace ostrel::content {
namespace {

constexpr std::size_t kFirstDifficultyWord = 3;

Bytes ChartOf(const Score& score, const Cues& cues, const ChartStyle& style) {
  SongScoreData chart;
  chart.ScoreDataList = Notate(Choreograph(cues, style), cues, style);
  chart.laneCount = kLaneCount;
  chart.bpm = score.tempo;
  // The chart is checked against the length of the whole score: 8 bars of 4 beats, for example,
  // are 32 beats, which Seconds() turns into time.
  CheckChart(chart.ScoreDataList, score.Seconds(score.Bars() * score.beatsPerBar));
  return ToBytes(ToJson(chart));
}

// "MUSIC VERSION CHANCE-SECTION DIFFICULTY…"
void BuildCharts(Job& job, const ScriptLine& line) {
  const int musicId = static_cast<int>(line.Number(0));
  const Score score = Score::Read(fmt::format("content/audio/music/music_{}.score", line.Word(1)),
                                  [&](const std::string& path) { return job.Read(path); });
  // Each remaining word makes a bundle of its own: "7 full chorus 0 1" lays two charts for song 7
  // on music_full.score, if both difficulties exist. A line of three words makes none.
  for (std::size_t word = kFirstDifficultyWord; word < line.words.size(); ++word) {
    const int difficulty = static_cast<int>(line.Number(word));
    // The number indexes kChartStyles below, so its range is checked first.
    if (difficulty < 0 || difficulty >= std::ssize(kChartStyles)) line.Fail("no such difficulty");
    try {
      job.AddBundle(SingleAssetBundle(
          SongScoreData::BundlePath(musicId, difficulty), SongScoreData::kKind,
          ChartOf(score, ReadCues(score, line.Word(2)), kChartStyles[difficulty])));
    } catch (const std::invalid_argument& error) {
      // The line reports the error together with the difficulty that was being laid, which the
      // message alone need not tell.
      line.Fail(fmt::format("difficulty {}: {}", difficulty, error.what()));
    }
  }
}

void PlanCharts(Plan& plan) {
  const SourceReader read = [&](const std::string& path) { return plan.Read(path); };
  for (const std::string& source : plan.Find(".charts")) {
    for (const ScriptLine& line : ReadScript(source, read)) {
      // The lines of a file share one source, so each line's text is the variant that tells its
      // job apart. The job holds a copy of the line, as it may run after this loop has ended.
      plan.Add(source, line.Rest(0), [line](Job& job) { BuildCharts(job, line); });
    }
  }
}

const BuilderRegistration kCharts({.name = "charts",
                                   .folder = "content/charts",
                                   .plan = PlanCharts});

}  // namespace
}  // namespace ostrel::content
