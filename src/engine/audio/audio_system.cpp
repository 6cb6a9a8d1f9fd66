/*
 * Turns play requests into voices of the current output and follows each playback to its end. Play
 * makes room, starts the voice and lists the playback; once a frame OnFrame updates the output,
 * lets the listed playbacks follow their voices and drops the finished ones. Gain and pause are
 * worked out from the routing, the project's bus volumes and the engine's pause, and Steer sends
 * them again when one of these changes.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/resident_feed.h"
#include "engine/core/block_pool.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/core/worker.h"

namespace ostrel {

namespace {

// Every sound makes one, so it comes from the pool.
AudioPlaybackPtr MakePlayback(ClipRange range, AudioRouting routing) {
  return std::allocate_shared<AudioPlayback>(PoolAllocator<AudioPlayback>(), std::move(range),
                                             std::move(routing));
}

// Blocks taken and given back at once wait in the pool for the voices of a new output, so that the
// sound that first joins the most of them takes nothing from the heap either.
void KeepRoomForVoices(const AudioOutput& output, std::size_t count) {
  const std::size_t size = output.VoiceSize();
  if (size == 0) return;
  std::vector<void*> blocks;
  blocks.reserve(count);
  // All the blocks must be out together before the first goes back; taking and returning them one
  // by one could hand out the same block each time and leave the pool with one.
  for (std::size_t i = 0; i < count; ++i) blocks.push_back(detail::TakeBlock(size));
  for (void* const block : blocks) detail::GiveBackBlock(block, size);
}

}  // namespace

Task<> AudioSystem::DecodeAhead(std::vector<AssetPtr<AudioClip>> clips) {
  std::erase_if(clips, [this](const AssetPtr<AudioClip>& clip) {
    return !clip || !_output->WantsDecoded(clip);
  });
  if (clips.empty()) co_return;
  std::vector<Task<ResidentFeed::Samples>> decodes;
  decodes.reserve(clips.size());
  for (const AssetPtr<AudioClip>& clip : clips) {
    // The lambda holds its own pointer to the clip, so the clip stays alive while a worker reads
    // it.
    decodes.push_back(RunOnWorker([clip] { return ResidentFeed::DecodeWhole(clip); }));
  }
  const std::vector<ResidentFeed::Samples> samples = co_await ValuesOf(std::move(decodes));
  // To whatever output is current by now; one that has no use for them lets them go.
  for (std::size_t i = 0; i < clips.size(); ++i) _output->KeepDecoded(clips[i], samples[i]);
}

AudioSystem::AudioSystem() {
  if (Time::IsVirtual()) {
    SetOutput(MakeSilentOutput(Time::Now(Clock::Unscaled)));
  } else {
    UseDevice(OpenDeviceOutput());
  }
  // The pool keeps a block for each sound that can play at once, so that the sound that first
  // joins the most of them, as a voice among many taps, takes nothing from the heap.
  _playbacks.reserve(kMaxPlaybacks);
  // Holds every playback at once, so that each needs a block of its own; they go back together
  // when the constructor ends.
  std::vector<AudioPlaybackPtr> room;
  room.reserve(kMaxPlaybacks);
  for (std::size_t i = 0; i < kMaxPlaybacks; ++i) room.push_back(MakePlayback({}, {}));
}

void AudioSystem::UseDevice(std::unique_ptr<AudioOutput> device) {
  // Also clears the flag when a device is given after one was missing.
  _isDeviceMissing = !device;
  if (device) return SetOutput(std::move(device));
  ReportWarning("no sound device was found, so the game plays without sound");
  SetOutput(MakeSilentOutput(Time::Now(Clock::Unscaled)));
}

AudioSystem::~AudioSystem() {
  // Players and callers may hold playbacks for longer than this system lives, so their voices are
  // let go here, while the output that made them still exists.
  StopAll();
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
  // Must come before the assignment: voices belong to the old output and are released while it is
  // still there.
  StopAll();
  _output = std::move(output);
  KeepRoomForVoices(*_output, kMaxPlaybacks);
}

void AudioSystem::RegisterProject(AudioProject project) {
  _project = std::move(project);
  // The gain of a sound already playing depends on its bus volume, so it is sent again at once.
  for (const AudioPlaybackPtr& playback : _playbacks) Steer(*playback);
}

void AudioSystem::AddCueSheet(std::string name, CueSheet sheet) {
  _sheets.insert_or_assign(std::move(name), std::move(sheet));
}

void AudioSystem::RemoveCueSheet(std::string_view name) {
  if (const auto found = _sheets.find(name); found != _sheets.end()) _sheets.erase(found);
}

const CueSheet* AudioSystem::FindCueSheet(std::string_view name) const {
  const auto found = _sheets.find(name);
  return found == _sheets.end() ? nullptr : &found->second;
}

AssetPtr<AudioClip> AudioSystem::FindCue(std::string_view cue) const {
  // Sheets are searched in the order of their names, so if two hold the same cue, the name that
  // sorts first wins.
  for (const auto& [name, sheet] : _sheets) {
    if (auto clip = sheet.Find(cue)) return clip;
  }
  return nullptr;
}

// Reads the levels stored in the clips at each playback's position, not the mixed signal. Sounds
// are compared, not added: two at 0.4 give 0.4. A bus with nothing to hear gives 0.
float AudioSystem::PeakLevel(std::string_view bus) const {
  float peak = 0;
  for (const AudioPlaybackPtr& playback : _playbacks) {
    const AudioRouting& routing = playback->_routing;
    if (routing.bus != bus || routing.isPaused || !playback->_played) continue;
    peak = std::max(peak, playback->_range.clip->LevelAt(playback->Position()) * GainOf(routing));
  }
  return peak;
}

AudioPlaybackPtr AudioSystem::Play(ClipRange range, AudioRouting routing) {
  // A negative start counts as 0, and one beyond the loop is brought back into it before the test
  // for the end.
  range.start = WrapIntoLoop(std::max<FrameCount>(range.start, 0), range.loop);
  const AudioPlaybackPtr playback = MakePlayback(range, routing);
  // With no loop, a start at frame 5000 of a clip of 4000 frames lands here. The sound counts as
  // played to its end, gets no voice and pushes no other sound out.
  if (range.start >= range.End()) {
    playback->_played = 0;
    playback->Finish(AudioStatus::PlayEnd);
    return playback;
  }
  if (MakeRoom(routing.priority)) {
    const bool isPaused = routing.isPaused || Engine::Current().IsPaused();
    playback->_voice = _output->Start(range, GainOf(routing), isPaused);
  }
  // The caller gets a playback either way. One that found no room or no voice is returned already
  // at Stop and is never listed.
  if (playback->_voice) {
    _playbacks.push_back(playback);
  } else {
    playback->Stop();
  }
  return playback;
}

void AudioSystem::Reroute(AudioPlayback& playback, AudioRouting routing) {
  playback._routing = std::move(routing);
  Steer(playback);
}

void AudioSystem::OnFrame(FramePhase phase) {
  // Positions move in this one phase, so they hold still for the rest of the frame.
  if (phase != FramePhase::Input) return;
  _output->Update(Time::Now(Clock::Unscaled));
  // Following may finish a playback but leaves it in the list; erasing it inside the loop would
  // break the iteration, so DropFinished comes after.
  for (const AudioPlaybackPtr& playback : _playbacks) playback->Follow();
  DropFinished();
}

// The argument is not needed, since Steer asks the engine itself whether it is paused.
void AudioSystem::OnApplicationPause(bool) {
  for (const AudioPlaybackPtr& playback : _playbacks) Steer(*playback);
}

float AudioSystem::GainOf(const AudioRouting& routing) const {
  // The clamp comes after the player's scaling and before the bus: a volume of 1.5 counts as 1,
  // and on a bus at 0.5 gives 0.5.
  return std::clamp(routing.volume, 0.0f, 1.0f) * _project.BusVolume(routing.bus);
}

void AudioSystem::Steer(AudioPlayback& playback) const {
  // A finished playback has no voice, yet its player may still list it and reroute it.
  if (!playback._voice) return;
  playback._voice->SetGain(GainOf(playback._routing));
  playback._voice->SetPaused(playback._routing.isPaused || Engine::Current().IsPaused());
}

bool AudioSystem::MakeRoom(int priority) {
  // Finished sounds go first, so that none playing is stopped while a dead one takes up a place.
  DropFinished();
  if (_playbacks.size() < kMaxPlaybacks) return true;
  // The first of equal elements is returned, and the list runs from oldest to newest, so this is
  // the oldest sound of the lowest priority.
  const auto weakest = std::ranges::min_element(
      _playbacks, {}, [](const AudioPlaybackPtr& playback) { return playback->_routing.priority; });
  // An equal priority is enough to take the place. With a full list whose lowest priority is 2, a
  // new sound of 1 is refused and one of 2 gets in.
  if ((*weakest)->_routing.priority > priority) return false;
  (*weakest)->Stop();
  _playbacks.erase(weakest);
  return true;
}

void AudioSystem::DropFinished() {
  std::erase_if(_playbacks, [](const AudioPlaybackPtr& playback) {
    return playback->Status() != AudioStatus::Playing;
  });
}

void AudioSystem::StopAll() {
  for (const AudioPlaybackPtr& playback : _playbacks) playback->Stop();
  _playbacks.clear();
}

}  // namespace ostrel
