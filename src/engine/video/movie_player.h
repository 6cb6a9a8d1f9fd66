// Plays one movie file at a time into a texture.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/texture.h"
#include "engine/video/movie_file.h"

namespace ostrel {

class MovieDecoder;

enum class MovieStatus { Stop, Preparing, Ready, Playing, PlayEnd, Error };

struct MovieFrameInfo {
  int frameNo = 0;
  int framerateN = 0;
  int framerateD = 0;
};

// Made with std::make_shared. Its owner calls `Update` once a frame, and `Present` for the frames
// that somebody sees; the others are never decoded.
class MoviePlayer : public Object {
 public:
  using StatusCallback = std::function<void(MovieStatus)>;

  MoviePlayer();
  ~MoviePlayer() override;

  // Hears each change of status in the next `Update`, never inside the call that caused it.
  void SetStatusCallback(StatusCallback callback) { _callback = std::move(callback); }
  MovieStatus Status() const { return _status; }

  // Stops the earlier file, of which nothing more is reported.
  void SetFile(std::filesystem::path file);
  const std::filesystem::path& File() const { return _file; }
  void SetLoop(bool isLoop) { _isLoop = isLoop; }
  void SetVolume(float volume) { _sound.SetVolume(volume); }
  float Volume() const { return _sound.Volume(); }

  // Reads the file on a worker, and ends `Ready` or in `Error`.
  void Prepare();
  // Prepares first when that is needed. After a stop or the end it plays again.
  void Start();
  void Pause(bool isPaused);
  // Clears the pause and the seek position, and hides the picture.
  void Stop();
  // Stops but keeps the picture, so that a seek does not flicker.
  void StopForSeek();
  // The frame at which the next `Start` begins.
  void SetSeekPosition(int frameNo) { _seekFrame = frameNo; }

  // None while stopped or preparing.
  std::optional<MovieFrameInfo> FrameInfo() const;

  void Update(double seconds);
  // Has the present frame decoded into `Picture`, on a worker; within the call if `mustWait`.
  void Present(bool mustWait);
  // Null while there is nothing to show. It stays the same texture throughout a movie.
  TexturePtr Picture() const { return _isPictureShown ? _texture : nullptr; }

 private:
  Task<> Load();
  Task<> DecodeOnWorker(int frame);
  void Show(int frame, Bitmap bitmap);
  void PlayFrom(double seconds);
  void Advance(double seconds);
  void Fail();
  void SetStatus(MovieStatus status);
  int CurrentFrame() const;

  std::filesystem::path _file;
  // Counts the files given, so that a worker's late result for an earlier one is dropped.
  int _fileSerial = 0;
  std::shared_ptr<const MovieFile> _movie;
  std::shared_ptr<MovieDecoder> _decoder;

  MovieStatus _status = MovieStatus::Stop;
  std::vector<MovieStatus> _unreported;
  StatusCallback _callback;
  bool _isLoop = false;
  bool _isStartWanted = false;
  int _seekFrame = 0;
  double _seconds = 0;

  AudioPlayer _sound;
  AudioPlaybackPtr _soundPlayback;

  std::shared_ptr<Texture> _texture;
  int _textureFrame = 0;
  bool _isPictureShown = false;
  bool _isDecoding = false;
};

}  // namespace ostrel
