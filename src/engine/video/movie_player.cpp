/*
 * Plays a movie by keeping a clock in seconds, taken from the sound while that plays and from the
 * steps of Update otherwise, and by decoding the frame the clock points at into a texture. Files
 * are read on a worker, and a late result is checked against the file serial or the decoder before
 * it is used. SetStatus queues the changes of status, and Update hands them to the callback. The
 * movie and its decoder are set and cleared together.
 */
#include "engine/video/movie_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/worker.h"
#include "engine/os/files.h"
#include "engine/video/movie_decoder.h"

namespace ostrel {
namespace {

struct OpenedMovie {
  std::shared_ptr<const MovieFile> movie;
  std::shared_ptr<MovieDecoder> decoder;
  Bitmap firstPicture;
};

OpenedMovie Open(const std::filesystem::path& file) {
  auto movie = std::make_shared<const MovieFile>(MovieFile::Read(file.string(), ReadFile(file)));
  auto decoder = std::make_shared<MovieDecoder>(movie);
  return {movie, decoder, decoder->Decode(0)};
}

}  // namespace

MoviePlayer::MoviePlayer() = default;
MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::SetFile(std::filesystem::path file) {
  Stop();
  // Stop queues a status of its own, so the queue is cleared after it. The new serial outdates a
  // load still under way.
  _unreported.clear();
  _file = std::move(file);
  ++_fileSerial;
  _movie.reset();
  _decoder.reset();
  _isDecoding = false;
}

void MoviePlayer::Prepare() {
  if (_status == MovieStatus::Preparing || _status == MovieStatus::Playing) return;
  _seconds = 0;
  SetStatus(MovieStatus::Preparing);
  if (_movie) {
    SetStatus(MovieStatus::Ready);
  } else {
    Load();
  }
}

Task<> MoviePlayer::Load() {
  // Each load takes a new serial, so that after a stop and another Prepare the first load's result
  // is dropped.
  const int serial = ++_fileSerial;
  const auto isWanted = [&] { return serial == _fileSerial && _status == MovieStatus::Preparing; };
  try {
    const OpenedMovie opened = co_await RunOnWorker([file = _file] { return Open(file); });
    if (!isWanted()) co_return;
    _movie = opened.movie;
    _decoder = opened.decoder;
    _texture = Texture::Create(_movie->format.width, _movie->format.height);
    Show(0, opened.firstPicture);
    SetStatus(MovieStatus::Ready);
    if (_isStartWanted) Start();
  } catch (const std::runtime_error&) {
    if (isWanted()) Fail();
  }
}

void MoviePlayer::Start() {
  if (_status == MovieStatus::Playing) return;
  // Without a movie the wish is kept, and Load calls Start again when it is done; a stop in
  // between clears it.
  _isStartWanted = !_movie;
  if (!_movie) return Prepare();

  // The seek position serves one start. Frame 500 of a 300-frame movie becomes 299.
  const int frame = std::clamp(std::exchange(_seekFrame, 0), 0, _movie->FrameTotal() - 1);
  PlayFrom(frame / _movie->format.FramesPerSecond());
  _isPictureShown = true;
  SetStatus(MovieStatus::Playing);
}

void MoviePlayer::Pause(bool isPaused) {
  _sound.Pause(isPaused);
}

void MoviePlayer::Stop() {
  StopForSeek();
  Pause(false);
  _seekFrame = 0;
  _isPictureShown = false;
}

void MoviePlayer::StopForSeek() {
  _sound.Stop();
  _isStartWanted = false;
  SetStatus(MovieStatus::Stop);
}

std::optional<MovieFrameInfo> MoviePlayer::FrameInfo() const {
  if (!_movie || _status == MovieStatus::Stop) return std::nullopt;
  return MovieFrameInfo{CurrentFrame(), _movie->format.framerateN, MovieFormat::kFramerateD};
}

void MoviePlayer::Update(double seconds) {
  if (_status == MovieStatus::Playing && !_sound.IsPaused()) Advance(seconds);

  const auto pin = Pin();
  const int serial = _fileSerial;
  // The queue is emptied first, so a status set by a callback waits for the next Update.
  for (const MovieStatus status : std::exchange(_unreported, {})) {
    // A callback may replace itself, or give the player another file.
    if (const StatusCallback callback = _callback; callback && serial == _fileSerial) {
      callback(status);
    }
  }
}

void MoviePlayer::Advance(double seconds) {
  // The picture follows the sound for as long as there is any.
  if (_sound.Status() == AudioStatus::Playing) {
    // The clock does not step back where the sound's position lags behind it.
    _seconds = std::max(_seconds, FramesToSeconds(_soundPlayback->Position()));
  } else {
    _seconds += seconds;
  }
  if (_seconds < _movie->Seconds()) return;
  // The overshoot is carried over: 10.02 seconds into a 10-second movie goes on at 0.02.
  if (_isLoop) return PlayFrom(std::fmod(_seconds, _movie->Seconds()));
  _sound.Stop();
  SetStatus(MovieStatus::PlayEnd);
}

void MoviePlayer::PlayFrom(double seconds) {
  _seconds = seconds;
  _sound.Stop();
  _sound.SetStartTime(SecondsToFrames(seconds) / kFramesPerMillisecond);
  _soundPlayback = _sound.Play(_movie->sound);
}

int MoviePlayer::CurrentFrame() const {
  // A frame's own start time must give that frame, however it was rounded.
  constexpr double kTolerance = 1e-6;
  // A start time that comes out as 28.9999999 frames would otherwise be cut to 28 in place of 29.
  const auto frame = static_cast<int>(_seconds * _movie->format.FramesPerSecond() + kTolerance);
  return std::min(frame, _movie->FrameTotal() - 1);
}

void MoviePlayer::Present(bool mustWait) {
  // While a worker decodes no other frame is asked for; those passed in the meantime are skipped.
  if (!_isPictureShown || !FrameInfo() || _isDecoding) return;
  const int frame = CurrentFrame();
  if (frame == _textureFrame) return;
  if (!mustWait) {
    DecodeOnWorker(frame);
    return;
  }
  try {
    Show(frame, _decoder->Decode(frame));
  } catch (const AssetError&) {
    Fail();
  }
}

Task<> MoviePlayer::DecodeOnWorker(int frame) {
  const std::shared_ptr<MovieDecoder> decoder = _decoder;
  _isDecoding = true;
  try {
    Bitmap bitmap = co_await RunOnWorker([decoder, frame] { return decoder->Decode(frame); });
    // Whatever replaced the decoder has reset _isDecoding already, so a late result leaves the
    // flag alone.
    if (decoder != _decoder) co_return;
    _isDecoding = false;
    Show(frame, std::move(bitmap));
  } catch (const AssetError&) {
    if (decoder == _decoder) Fail();
  }
}

void MoviePlayer::Show(int frame, Bitmap bitmap) {
  _texture->Update(bitmap.rgba);
  _textureFrame = frame;
  DisposeOfPixels(std::move(bitmap.rgba));
}

// Must run inside a catch block, as it reports the current exception. With the movie gone, the
// next Prepare reads the file anew.
void MoviePlayer::Fail() {
  ReportException(std::current_exception());
  _sound.Stop();
  _movie.reset();
  _decoder.reset();
  _isStartWanted = _isPictureShown = _isDecoding = false;
  SetStatus(MovieStatus::Error);
}

void MoviePlayer::SetStatus(MovieStatus status) {
  if (std::exchange(_status, status) != status) _unreported.push_back(status);
}

}  // namespace ostrel
