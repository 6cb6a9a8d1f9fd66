// Builds content/audio: cue sheets of music, effects and voices, and the audio project.

#include <filesystem>

#include <fmt/format.h>

#include "engine/audio/audio_project.h"
#include "engine/audio/cue_sheet.h"
#include "engine/text/strings.h"
#include "tools/content/builder.h"
#include "tools/content/sound/effects.h"
#include "tools/content/sound/performance.h"
#include "tools/content/sound/speech.h"

namespace ostrel::content {
namespace {

// In a "say" line this stands for every speaker declared above it, and inside the cue's name for
// the name of the speaker at hand. With speakers "a" and "b", "say * hello_* KANA" gives the cues
// "hello_a" and "hello_b".
constexpr std::string_view kSpeakerMark = "*";

// Serves a Job and a Plan alike, as it needs nothing but Read. The reader holds a reference, so it
// must not outlive `sources`.
template <class Sources>
SourceReader ReaderOf(Sources& sources) {
  return [&sources](const std::string& path) { return sources.Read(path); };
}

// "audio/bgm/bgm_1000" gives "raw/audio/bgm/bgm_1000_acb".
std::string SheetName(std::string_view path) {
  return fmt::format("raw/{}_acb", path);
}

// A sheet of one cue, which is named like the sheet.
void AddSingleCue(Job& job, const std::filesystem::path& path, const Recording& recording) {
  job.AddRawFile(SheetName(path.string()),
                 CueSheet::Pack({{path.filename().string(), EncodeClip(recording)}}));
}

// All effects of one script share a sheet, unlike scores and voices, where each cue gets its own.
void BuildEffects(Job& job, const std::string& source) {
  std::map<std::string, Bytes> cues;
  for (const auto& [name, recording] : RenderEffects(ReadScript(source, ReaderOf(job)))) {
    cues[name] = EncodeClip(recording);
  }
  job.AddRawFile(SheetName(BundlePathOf(source)), CueSheet::Pack(cues));
}

void BuildProject(Job& job, const std::string& source) {
  AudioProject project;
  for (const ScriptLine& line : ReadScript(source, ReaderOf(job))) {
    const float volume = line.Number(2);
    if (line.Word(0) != "bus" || volume < 0 || volume > 1) {
      line.Fail("expected \"bus NAME VOLUME\", with a volume of 0 to 1");
    }
    project.busVolumes[line.Word(1)] = volume;
  }
  job.AddRawFile(fmt::format("raw/{}_acf", BundlePathOf(source)), project.Write());
}

Speaker ReadSpeaker(const ScriptLine& line) {
  Speaker speaker;
  line.ReadSettings(2, {{"hertz", &speaker.hertz},
                        {"pace", &speaker.pace},
                        {"lilt", &speaker.lilt},
                        {"brightness", &speaker.brightness}});
  // Lilt is left out of this check, so it may be zero or negative.
  if (std::min({speaker.hertz, speaker.pace, speaker.brightness}) <= 0) {
    line.Fail("hertz, pace and brightness must be above 0");
  }
  return speaker;
}

void PlanVoice(Plan& plan, const std::string& source, const ScriptLine& line,
               const ScriptLine& speakerLine) {
  const std::string cue = Replace(line.Word(2), kSpeakerMark, speakerLine.Word(1));
  // The sheet lies in the script's folder but takes the cue's name, since one script can yield
  // many sheets.
  const auto path = std::filesystem::path(BundlePathOf(source)).replace_filename(cue);
  // The job reads no file itself, because the script was read while planning. So this text names
  // what the clip is made from: the cue, the kana and the speaker's words.
  plan.Add(source, fmt::format("{} {} {}", cue, line.Word(3), speakerLine.Rest(1)),
           [line, path, speaker = ReadSpeaker(speakerLine)](Job& job) {
             // Speak is given no script position, so its complaint is passed on through the line
             // that caused it.
             try {
               AddSingleCue(job, path, Speak(line.Word(3), speaker));
             } catch (const std::invalid_argument& error) {
               line.Fail(error.what());
             }
           });
}

// "speaker NAME setting=number…" and "say SPEAKER CUE KANA".
void PlanVoices(Plan& plan, const std::string& source) {
  // Filled while reading, so a speaker has to be declared above the lines that use it. Declaring a
  // name again affects only the lines below, as jobs planned earlier hold their own copy.
  std::map<std::string, ScriptLine> speakers;
  for (const ScriptLine& line : ReadScript(source, ReaderOf(plan))) {
    if (line.Word(0) == "speaker") {
      speakers[line.Word(1)] = line;
    } else if (line.Word(0) != "say") {
      line.Fail("expected \"speaker\" or \"say\"");
    } else if (line.Word(1) == kSpeakerMark) {
      for (const auto& [name, speaker] : speakers) PlanVoice(plan, source, line, speaker);
    } else if (speakers.contains(line.Word(1))) {
      PlanVoice(plan, source, line, speakers[line.Word(1)]);
    } else {
      line.Fail(fmt::format("there is no speaker \"{}\"", line.Word(1)));
    }
  }
}

// Scores, effects and buses are one job per file, which reads its script when it runs. Voices are
// read at planning time, because the number of their jobs depends on the lines and speakers
// inside.
void PlanSounds(Plan& plan) {
  for (const std::string& source : plan.Find(".score")) {
    plan.Add(source, [source](Job& job) {
      AddSingleCue(job, BundlePathOf(source), Perform(Score::Read(source, ReaderOf(job))));
    });
  }
  for (const std::string& source : plan.Find(".effects")) {
    plan.Add(source, [source](Job& job) { BuildEffects(job, source); });
  }
  for (const std::string& source : plan.Find(".buses")) {
    plan.Add(source, [source](Job& job) { BuildProject(job, source); });
  }
  for (const std::string& source : plan.Find(".voices")) PlanVoices(plan, source);
}

const BuilderRegistration kSounds({.name = "sounds",
                                   .folder = "content/audio",
                                   .plan = PlanSounds});

}  // namespace
}  // namespace ostrel::content
