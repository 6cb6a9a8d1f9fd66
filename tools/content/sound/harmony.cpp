/*
 * Reads the written names of pitches, keys, scale degrees and chords into semitone counts.
 * ReadPitch gives an absolute pitch, while the others count from C and leave the octave to the
 * caller. ReadDegree and ReadChord need a Key, whose tonic and mode ScaleStep turns into the
 * semitones of a degree. The functions keep no state, and a name that doesn't fit gives nullopt,
 * so the caller reports the error.
 */
#include "tools/content/sound/harmony.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "tools/content/sound/dsp.h"

namespace ostrel::content {
namespace {

// Semitones above the tonic for the seven degrees.
constexpr std::array kMajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr std::array kMinorScale{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<std::string_view, 7> kNumerals{"i", "ii", "iii", "iv", "v", "vi", "vii"};

constexpr int kMinorThird = 3;
constexpr int kMajorThird = 4;
constexpr int kFourth = 5;
constexpr int kTritone = 6;
constexpr int kFifth = 7;
constexpr int kSixth = 9;
constexpr int kMinorSeventh = 10;
constexpr int kMajorSeventh = 11;
constexpr int kNinth = 14;

// `index` is 0 to 6. In A minor the tonic is -3, so index 2 gives 0, which is C.
int ScaleStep(Key key, std::size_t index) {
  return key.tonic + (key.isMinor ? kMinorScale : kMajorScale)[index];
}

// "C", "F#", "Bb": the semitones from C.
std::optional<int> ReadLetter(std::string_view name) {
  // The letters stand in the order of kMajorScale, so one index serves both. Searching for an
  // empty string finds it at 0, hence the separate test for an empty name.
  const std::size_t letter = std::string_view("CDEFGAB").find(name.substr(0, 1));
  if (name.empty() || letter == std::string_view::npos) return std::nullopt;
  const std::string_view accidental = name.substr(1);
  if (accidental.empty()) return kMajorScale[letter];
  if (accidental == "#") return kMajorScale[letter] + 1;
  // The result may leave 0 to 11: "Cb" is -1 and "B#" is 12, which keeps Cb4 just below C4.
  if (accidental == "b") return kMajorScale[letter] - 1;
  return std::nullopt;
}

std::optional<std::vector<int>> ChordIntervals(int third, std::string_view suffix) {
  if (suffix.empty()) return {{0, third, kFifth}};
  if (suffix == "7") return {{0, third, kFifth, kMinorSeventh}};
  if (suffix == "maj7") return {{0, third, kFifth, kMajorSeventh}};
  if (suffix == "6") return {{0, third, kFifth, kSixth}};
  if (suffix == "add9") return {{0, third, kFifth, kNinth}};
  // This chord and the next ignore `third`, so the case of the numeral makes no difference to
  // them.
  if (suffix == "sus4") return {{0, kFourth, kFifth}};
  if (suffix == "dim") return {{0, kMinorThird, kTritone}};
  return std::nullopt;
}

}  // namespace

std::optional<int> ReadPitch(std::string_view name) {
  if (name.empty() || name.back() < '0' || name.back() > '9') return std::nullopt;
  const auto letter = ReadLetter(name.substr(0, name.size() - 1));
  if (!letter) return std::nullopt;
  // "Bb3" is (3 + 1) * 12 + 10 = 58.
  return (name.back() - '0' + 1) * kOctave + *letter;
}

std::optional<Key> ReadKey(std::string_view tonic, std::string_view mode) {
  const auto letter = ReadLetter(tonic);
  if (!letter || (mode != "major" && mode != "minor")) return std::nullopt;
  // G is 7 and becomes -5, while F# stays at 6.
  return Key{.tonic = *letter > kTritone ? *letter - kOctave : *letter, .isMinor = mode == "minor"};
}

std::optional<int> ReadDegree(std::string_view name, Key key) {
  if (name.empty() || name.front() < '1' || name.front() > '7') return std::nullopt;
  int semitones = ScaleStep(key, name.front() - '1');
  // In the order of the marks in the search below. Marks add up: in C major "7b'" is 11 - 1 + 12 =
  // 22.
  constexpr std::array kShifts{-1, 1, -kOctave, kOctave};
  for (const char mark : name.substr(1)) {
    const std::size_t shift = std::string_view("b#,'").find(mark);
    if (shift == std::string_view::npos) return std::nullopt;
    semitones += kShifts[shift];
  }
  return semitones;
}

std::optional<Chord> ReadChord(std::string_view name, Key key) {
  const bool isFlat = name.starts_with('b');
  if (isFlat) name.remove_prefix(1);
  std::string numeral(name.substr(0, name.find_first_not_of("IViv")));
  // The first letter of the numeral alone decides between major and minor.
  const bool isMajor = name.starts_with('I') || name.starts_with('V');
  for (char& letter : numeral) letter = static_cast<char>(std::tolower(letter));

  // An empty or malformed numeral, such as "iiii", is not in the list and is refused below.
  const auto degree = std::ranges::find(kNumerals, numeral);
  auto intervals = ChordIntervals(isMajor ? kMajorThird : kMinorThird, name.substr(numeral.size()));
  if (degree == kNumerals.end() || !intervals) return std::nullopt;
  // The flat counts from the key's own scale: "bVII" is 10 in C major and 9 in C minor, where the
  // seventh degree is lower already.
  return Chord{.root = ScaleStep(key, degree - kNumerals.begin()) - (isFlat ? 1 : 0),
               .intervals = std::move(*intervals)};
}

}  // namespace ostrel::content
