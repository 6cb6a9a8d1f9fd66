/*
 * Turns kana into syllables with an onset, a vowel, a length and a pitch. The text is walked in
 * steps of three bytes: letters add a syllable or change the last one, while marks close a phrase.
 * The pitch can only be set once a phrase is complete, because it depends on the phrase's length
 * and on the mark that ends it.
 */
#include "tools/content/sound/syllables.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

namespace ostrel::content {
namespace {

// Every kana and mark takes three bytes of UTF-8.
constexpr std::size_t kLetterSize = 3;

struct KanaRow {
  // In the order of the vowels.
  std::string_view letters;
  Onset onset;
};

// The order of the rows matters, as the first match wins. The い and え in the や row and the う in
// the わ row only fill their places, since the first row has already caught them. ん stands sixth,
// which makes it Vowel::Hum.
constexpr std::array<KanaRow, 15> kRows{{{"あいうえお", Onset::None},
                                         {"かきくけこ", Onset::Stop},
                                         {"がぎぐげご", Onset::Voiced},
                                         {"さしすせそ", Onset::Hiss},
                                         {"ざじずぜぞ", Onset::Voiced},
                                         {"たちつてと", Onset::Stop},
                                         {"だぢづでど", Onset::Voiced},
                                         {"なにぬねの", Onset::Nasal},
                                         {"はひふへほ", Onset::Breath},
                                         {"ばびぶべぼ", Onset::Voiced},
                                         {"ぱぴぷぺぽ", Onset::Stop},
                                         {"まみむめも", Onset::Nasal},
                                         {"やいゆえよ", Onset::Glide},
                                         {"らりるれろ", Onset::Voiced},
                                         {"わゐうゑをん", Onset::None}}};
constexpr std::array<std::string_view, 2> kSmallRows{"ぁぃぅぇぉ", "ゃぃゅぇょ"};

std::optional<Vowel> VowelIn(std::string_view row, std::string_view letter) {
  const std::size_t place = row.find(letter);
  // A shorter piece at the end of the text could match part of a letter, so the size is checked
  // too. Whole letters match only at multiples of three, because in UTF-8 a leading byte never
  // looks like a following one.
  if (place == std::string_view::npos || letter.size() != kLetterSize) return std::nullopt;
  return static_cast<Vowel>(place / kLetterSize);
}

void AddLetter(std::string_view letter, std::vector<Syllable>& syllables) {
  if (letter == "っ") return syllables.push_back({.length = 0.7f});
  if (letter == "ー" && !syllables.empty()) {
    // Holds the last vowel for one more syllable, without an onset. At the very start there is
    // nothing to hold, and the mark is refused below.
    return syllables.push_back({.vowel = syllables.back().vowel});
  }
  for (const KanaRow& row : kRows) {
    if (const auto vowel = VowelIn(row.letters, letter)) {
      return syllables.push_back({.onset = row.onset, .vowel = *vowel});
    }
  }
  for (const std::string_view row : kSmallRows) {
    if (const auto vowel = VowelIn(row, letter); vowel && !syllables.empty()) {
      syllables.back().vowel = *vowel;
      return;
    }
  }
  throw std::invalid_argument(fmt::format("\"{}\" cannot be spoken", letter));
}

// A phrase starts low, steps up and sinks; the mark after it decides how it ends.
void Intone(std::span<Syllable> phrase, std::string_view mark) {
  if (phrase.empty()) return;
  for (std::size_t i = 0; i < phrase.size(); ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(phrase.size());
    const float accent = i % 3 == 1 ? 0.3f : 0;
    // In a phrase of five the pitches are -0.3, 0.96, 0.42, 0.18 and 0.24, with the accent on the
    // second and fifth.
    phrase[i].pitch = i == 0 ? -0.3f : 0.9f - 1.2f * progress + accent;
  }
  Syllable& last = phrase.back();
  // The last syllable is drawn out whatever its length was. After "、" it keeps the pitch from the
  // loop.
  last.length = 1.7f;
  if (mark == "！") last.pitch = 0.9f;
  if (mark == "？") last.pitch = 1.8f;
  if (mark == "。") last.pitch = -0.9f;
}

}  // namespace

std::vector<Syllable> ReadSyllables(std::string_view kana) {
  constexpr float kPause = 1.6f;
  std::vector<Syllable> syllables;
  // An index rather than an iterator, since the vector moves as it grows.
  std::size_t phraseStart = 0;
  for (std::size_t i = 0; i < kana.size(); i += kLetterSize) {
    const std::string_view letter = kana.substr(i, kLetterSize);
    if (letter != "、" && letter != "。" && letter != "！" && letter != "？") {
      AddLetter(letter, syllables);
      continue;
    }
    Intone(std::span(syllables).subspan(phraseStart), letter);
    // Added after Intone, so that the pause is not taken for the end of the phrase.
    syllables.push_back({.length = kPause});
    phraseStart = syllables.size();
  }
  // Text without a closing mark ends as if it had "。". After a mark the phrase is empty and only a
  // second pause follows.
  Intone(std::span(syllables).subspan(phraseStart), "。");
  syllables.push_back({.length = kPause});
  return syllables;
}

}  // namespace ostrel::content
