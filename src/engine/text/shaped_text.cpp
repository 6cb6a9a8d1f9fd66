#include "engine/text/shaped_text.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/text/phrase_model.h"
#include "engine/text/strings.h"
#include "engine/text/utf.h"

namespace ostrel {
namespace {

std::int64_t shapedTextCount = 0;

std::unique_ptr<icu::BreakIterator> MakeLineBreaker(const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> made(
      icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
  if (U_FAILURE(status)) throw std::runtime_error("the line breaking rules are missing");
  return made;
}

// The strict rules keep small kana and "ー" from starting a line, as well as closing marks.
icu::BreakIterator& LineBreaker() {
  static const std::unique_ptr<icu::BreakIterator> breaker = MakeLineBreaker("ja@lb=strict");
  return *breaker;
}

// The same rules, with no break inside a phrase of Japanese: a word and the particles after it.
icu::BreakIterator& PhraseBreaker() {
  static thread_local const std::unique_ptr<icu::BreakIterator> breaker =
      MakeLineBreaker("ja@lb=strict;lw=phrase");
  return *breaker;
}

// The words of the dictionary.
icu::BreakIterator& WordBreaker() {
  static thread_local const std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createWordInstance(icu::Locale("ja"), status));
    if (U_FAILURE(status)) throw std::runtime_error("the word breaking rules are missing");
    return made;
  }();
  return *breaker;
}

// For each character, whether `breaker` lets a line start with it, into `starts`.
void FindLineStarts(icu::BreakIterator& breaker, std::u32string_view characters,
                    std::vector<bool>& starts) {
  // Kept, with its room, for the next text.
  static thread_local icu::UnicodeString units;
  units.remove();
  for (char32_t character : characters) {
    if (IsSurrogate(character) || character > U'\U0010FFFF') character = kReplacementCharacter;
    units.append(static_cast<UChar32>(character));
  }
  breaker.setText(units);
  starts.assign(characters.size(), false);
  int boundary = breaker.first();
  int unit = 0;
  for (std::size_t i = 0; i < characters.size(); unit += Utf16Length(characters[i++])) {
    starts[i] = unit == boundary;
    if (starts[i]) boundary = breaker.next();
  }
}

bool IsJapanese(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
  return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA;
}

bool IsKanji(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(static_cast<UChar32>(character), &status) == USCRIPT_HAN;
}

// For each character, whether the phrases of `characters` let a line start with it, into `breaks`.
void FindPhrases(std::u32string_view characters, std::vector<PhraseBreak>& breaks) {
  static thread_local std::vector<bool> starts;
  FindLineStarts(PhraseBreaker(), characters, starts);
  breaks.assign(characters.size(), PhraseBreak::None);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (starts[i]) breaks[i] = PhraseBreak::BetweenPhrases;
  }
}

// The dictionary parts a kanji of its own from the word that it leads, "大|歓迎" or "再|挑戦": they
// stay together.
void KeepLoneKanjiWithNext(std::u32string_view characters, std::vector<PhraseBreak>& breaks) {
  for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
    if (breaks[i] == PhraseBreak::BetweenPhrases && breaks[i + 1] == PhraseBreak::BetweenPhrases &&
        IsKanji(characters[i]) && IsKanji(characters[i + 1])) {
      breaks[i + 1] = PhraseBreak::InsideWord;
    }
  }
}

// What may follow a word but never begins one: the endings of verbs and adjectives
// ("来|ていません", "頼りな|さそうね"), the endings after a name ("さん") and the particles that no
// word starts with. The dictionary sometimes begins a phrase with them all the same.
constexpr std::array<std::u32string_view, 17> kWordEndings{
    U"て",   U"で",   U"た",   U"だ", U"ちゃ", U"じゃ",   U"さ", U"そう", U"しょ",
    U"ます", U"ませ", U"まし", U"ん", U"ない", U"なかっ", U"が", U"を"};

// The hiragana that a phrase ends with: particles ("が", "の", "は"), endings that lead on ("て",
// "く", "ば") and the ends of words ("る", "い", "た", "です"). In a run of hiragana the dictionary
// also parts words after others, "しま|しょう", "がん|ばります".
constexpr std::u32string_view kPhraseEndingKana =
    U"はがをにでとものへやかねよわぞてくいただらりばるなけすう";

// The kana that end the stem of a verb that leads another, as in "受け取る" or "走り回る". Not
// "に" or "で", which are the particles of "見に行く".
constexpr std::u32string_view kStemEndings = U"いきぎしじちひびぴみりえけげせぜてべめれ";

bool StartsWithEnding(std::u32string_view rest) {
  // "今日も|がんばろう" is a word of its own.
  if (rest.starts_with(U"がんば")) return false;
  return std::ranges::any_of(
      kWordEndings, [rest](std::u32string_view ending) { return rest.starts_with(ending); });
}

bool IsHiragana(char32_t character) {
  return character >= U'ぁ' && character <= U'ゖ';
}

bool IsKatakana(char32_t character) {
  return (character >= U'ァ' && character <= U'ヺ') || character == U'ー';
}

// A run of hiragana that the dictionary parts after a kana that ends no phrase, or after a phrase
// of one kana, "す|ごく", "お|やつ".
bool IsInsideKanaRun(std::u32string_view characters, std::size_t begin, std::size_t end) {
  if (!IsHiragana(characters[end - 1]) || !IsHiragana(characters[end])) return false;
  return end - begin == 1 ||
         kPhraseEndingKana.find(characters[end - 1]) == std::u32string_view::npos;
}

// The phrase [begin, end) is one kanji, and the kana of its word follow it: "楽|しんだ",
// "見|つめて".
bool IsKanjiBeforeItsKana(std::u32string_view characters, std::size_t begin, std::size_t end) {
  return end - begin == 1 && IsKanji(characters[begin]) && IsHiragana(characters[end]);
}

// The phrase [begin, end) is a kanji stem and its last kana, "受け", and a kanji follows it.
bool IsLeadingVerb(std::u32string_view characters, std::size_t begin, std::size_t end) {
  if (end - begin < 2 || end >= characters.size() || !IsKanji(characters[end])) return false;
  if (kStemEndings.find(characters[end - 1]) == std::u32string_view::npos) return false;
  for (std::size_t i = begin; i + 1 < end; ++i) {
    if (!IsKanji(characters[i])) return false;
  }
  return true;
}

// The dictionary also parts words from their endings, "走りたくなっ|ちゃって", verbs that go
// together, "受け|取ろう", and words in runs of kana: such a phrase goes on with the one before it,
// so that a line breaks between whole words where it can.
void KeepWordsWhole(std::u32string_view characters, std::vector<PhraseBreak>& breaks) {
  std::size_t phrase = 0;
  for (std::size_t i = 1; i < characters.size(); ++i) {
    if (breaks[i] != PhraseBreak::BetweenPhrases) continue;
    const char32_t before = characters[i - 1];
    const bool followsLetter = IsJapanese(before) || before == U'ー' || before == U'々';
    const bool isInsideWord = before == U'っ' || before == U'ッ' ||
                              (followsLetter && StartsWithEnding(characters.substr(i))) ||
                              IsInsideKanaRun(characters, phrase, i) ||
                              IsKanjiBeforeItsKana(characters, phrase, i) ||
                              IsLeadingVerb(characters, phrase, i);
    if (isInsideWord) {
      breaks[i] = PhraseBreak::InsideWord;
    } else {
      phrase = i;
    }
  }
}

// A phrase begins where the model begins one and the dictionary agrees that a word begins there. A
// place where only one of the two begins something is between words of a phrase, which a line
// takes where no phrase ends on it, so that a phrase longer than its line still breaks between
// words. A word after a blank always begins a phrase.
void TakeTheModelsPhrases(std::u32string_view characters, std::vector<PhraseBreak>& breaks) {
  static thread_local std::vector<bool> starts;
  static thread_local std::vector<bool> words;
  FindModelPhraseStarts(characters, starts);
  FindLineStarts(WordBreaker(), characters, words);
  for (std::size_t i = 1; i < characters.size(); ++i) {
    // After "て", a verb that helps the one before, "そろえて|こな", goes on with it unless the
    // dictionary too begins a phrase there.
    const bool helpsVerb = (characters[i - 1] == U'て' || characters[i - 1] == U'で') &&
                           IsHiragana(characters[i]) && breaks[i] != PhraseBreak::BetweenPhrases;
    if ((starts[i] && words[i] && !helpsVerb) || IsWhiteSpace(characters[i - 1])) {
      breaks[i] = PhraseBreak::BetweenPhrases;
    } else if (breaks[i] == PhraseBreak::BetweenPhrases || starts[i]) {
      breaks[i] = PhraseBreak::BetweenWords;
    }
  }
}

// A noun of place after "の" goes with the word before it: "夢の中で", "舞台の上では".
void KeepPlacesWithTheirWords(std::u32string_view characters, std::vector<PhraseBreak>& breaks) {
  constexpr std::u32string_view kPlaces = U"中上下前後間外内横隣奥";
  for (std::size_t i = 1; i < characters.size(); ++i) {
    if (characters[i - 1] == U'の' && kPlaces.find(characters[i]) != std::u32string_view::npos &&
        breaks[i] == PhraseBreak::BetweenPhrases) {
      breaks[i] = PhraseBreak::BetweenWords;
    }
  }
}

// What belongs to the word before it breaks a line only where nothing else can: "する" after a
// noun, "クリア|しよう", a suffix of one kanji, "経験|値" or "グループ|名", "ございます" and "を",
// with which no word begins, "×25|を".
void KeepEndingsWithTheirWords(std::u32string_view characters, std::vector<PhraseBreak>& breaks) {
  constexpr std::array<std::u32string_view, 12> kDoing{U"する", U"した", U"して", U"しよう",
                                                       U"しま", U"しな", U"すれ", U"させ",
                                                       U"され", U"でき", U"せず", U"しちゃ"};
  for (std::size_t i = 1; i < characters.size(); ++i) {
    // No word begins with "ん" at all: a line that must break inside "はん" breaks before it.
    if (characters[i] == U'ん' && IsJapanese(characters[i - 1])) {
      breaks[i] = PhraseBreak::None;
      if (i >= 2 && breaks[i - 1] == PhraseBreak::None &&
          (IsJapanese(characters[i - 2]) || IsKatakana(characters[i - 2]))) {
        breaks[i - 1] = PhraseBreak::InsideWord;
      }
      continue;
    }
    if (breaks[i] == PhraseBreak::None || breaks[i] == PhraseBreak::InsideWord) continue;
    const char32_t before = characters[i - 1];
    const char32_t next = i + 1 < characters.size() ? characters[i + 1] : U' ';
    const std::u32string_view rest = characters.substr(i);
    const bool afterNoun = IsKanji(before) || IsKatakana(before);
    const bool isDoing = afterNoun && std::ranges::any_of(kDoing, [rest](std::u32string_view verb) {
                           return rest.starts_with(verb);
                         });
    const bool isSuffix = afterNoun && IsKanji(characters[i]) && !IsKanji(next);
    const bool isParticle = characters[i] == U'を';
    const bool isPolite = IsHiragana(before) && rest.starts_with(U"ござい");
    if (isDoing || isSuffix || isParticle || isPolite) breaks[i] = PhraseBreak::InsideWord;
    // "ございます" itself is whole.
    for (std::size_t j = i + 1; isPolite && j < std::min(i + 4, characters.size()); ++j) {
      breaks[j] = PhraseBreak::None;
    }
  }
}

// "お" and "ご" before a word are part of it, "お|任せ" or "ご|確認", and so are "未", "再" and
// their like at the start of one, "未|達成" or "第|2章": no line breaks after them.
void KeepPrefixesWithTheirWords(std::u32string_view characters, std::vector<PhraseBreak>& breaks) {
  constexpr std::u32string_view kKanaPrefixes = U"おご御";
  constexpr std::u32string_view kKanjiPrefixes = U"未不再各第約";
  for (std::size_t i = 1; i < characters.size(); ++i) {
    const char32_t prefix = characters[i - 1];
    const char32_t next = characters[i];
    const bool startsWord = i == 1 || !IsKanji(characters[i - 2]);
    const bool isPrefix = (kKanaPrefixes.find(prefix) != std::u32string_view::npos &&
                           (IsKanji(next) || IsHiragana(next))) ||
                          (startsWord && kKanjiPrefixes.find(prefix) != std::u32string_view::npos &&
                           (IsKanji(next) || IsKatakana(next) || (next >= U'0' && next <= U'9')));
    if (isPrefix) breaks[i] = PhraseBreak::None;
  }
}

// A name of katakana in parts, "ヨイヤミ・シアター", breaks at its dot only when it is longer than
// its line.
void KeepDottedNamesWhole(std::u32string_view characters, std::vector<PhraseBreak>& breaks) {
  for (std::size_t i = 1; i + 1 < characters.size(); ++i) {
    if (characters[i] == U'・' && IsKatakana(characters[i - 1]) && IsKatakana(characters[i + 1]) &&
        breaks[i + 1] == PhraseBreak::BetweenPhrases) {
      breaks[i + 1] = PhraseBreak::BetweenWords;
    }
  }
}

// Small kana, "ー", "々", closing marks, "！" and their like, which the strict rules keep off the
// start of a line in any text. Not "・" or "〜", which begin the lines of a list or a title.
bool NeverStartsLine(char32_t character) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
      return true;
    case U_LB_NONSTARTER:
      return IsJapanese(character);
    default:
      return false;
  }
}

struct PhraseMemo {
  std::u32string characters;
  std::vector<PhraseBreak> breaks;
};

GlyphKind KindOf(char32_t character) {
  if (character == U'\n') return GlyphKind::LineBreak;
  return IsWhiteSpace(character) ? GlyphKind::Space : GlyphKind::Ink;
}

// Marks and variation selectors must be shaped with the character before them.
bool JoinsPrevious(char32_t character) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_GRAPHEME_EXTEND);
}

const Font& FontAt(const StyledText& text, std::size_t index, FontWeight weight) {
  if (text.styles[index].isBold) {
    weight = weight < FontWeight::Bold ? FontWeight::Bold : FontWeight::Black;
  }
  return Font::For(text.characters[index], weight);
}

// Where the run of one font and one style that starts at `begin` ends.
std::size_t RunEnd(const StyledText& text, std::size_t begin, FontWeight weight) {
  const Font& font = FontAt(text, begin, weight);
  std::size_t end = begin + 1;
  while (end < text.characters.size() && text.styles[end] == text.styles[begin] &&
         (JoinsPrevious(text.characters[end]) || &FontAt(text, end, weight) == &font)) {
    ++end;
  }
  return end;
}

}  // namespace

const std::vector<PhraseBreak>& PhraseBreaks(const ShapedText& text) {
  static thread_local std::array<PhraseMemo, 16> memos;
  static thread_local std::size_t latest = 0;
  for (std::size_t age = 0; age < memos.size(); ++age) {
    const PhraseMemo& memo = memos[(latest + memos.size() - age) % memos.size()];
    if (memo.characters == text.phrasedCharacters) return memo.breaks;
  }
  latest = (latest + 1) % memos.size();
  PhraseMemo& memo = memos[latest];
  memo.characters = text.phrasedCharacters;
  FindPhrases(memo.characters, memo.breaks);
  KeepLoneKanjiWithNext(memo.characters, memo.breaks);
  KeepWordsWhole(memo.characters, memo.breaks);
  TakeTheModelsPhrases(memo.characters, memo.breaks);
  KeepPrefixesWithTheirWords(memo.characters, memo.breaks);
  KeepDottedNamesWhole(memo.characters, memo.breaks);
  KeepPlacesWithTheirWords(memo.characters, memo.breaks);
  KeepEndingsWithTheirWords(memo.characters, memo.breaks);
  return memo.breaks;
}

std::vector<std::string> MisplacedLineBreaks(std::string_view plainText) {
  std::vector<std::string> misplaced;
  const std::u32string text = ToUtf32(plainText);
  for (std::size_t at = text.find(U'\n'); at != text.npos; at = text.find(U'\n', at + 1)) {
    if (at == 0 || at + 1 >= text.size() || text[at + 1] == U'\n') continue;
    std::u32string joined = text;
    joined.erase(at, 1);
    bool isMisplaced = NeverStartsLine(joined[at]);
    // A break written between two words of a phrase, as in a narrow label's "ランク / なし", is
    // the writer's choice; one inside a word is not.
    if (!isMisplaced && IsJapanese(joined[at - 1]) && IsJapanese(joined[at])) {
      std::vector<bool> starts;
      FindLineStarts(WordBreaker(), joined, starts);
      isMisplaced = !starts[at];
    }
    if (!isMisplaced) continue;
    // A few characters on each side, from the lines on either side of the break.
    const std::u32string_view whole = text;
    const std::size_t lineStart = whole.rfind(U'\n', at - 1);
    const std::size_t from =
        std::max(lineStart == whole.npos ? 0 : lineStart + 1, at - std::min<std::size_t>(at, 6));
    const std::size_t to = std::min(whole.find(U'\n', at + 1), at + 7);
    misplaced.push_back(ToUtf8(whole.substr(from, at - from)) + "|" +
                        ToUtf8(whole.substr(at + 1, to - at - 1)));
  }
  return misplaced;
}

std::int64_t ShapedTextCount() {
  return shapedTextCount;
}

void ShapeText(const StyledText& text, float size, FontWeight weight, ShapedText& into) {
  ++shapedTextCount;
  into.glyphs.clear();
  into.characterCount = static_cast<int>(text.characters.size());
  into.size = size;
  into.weight = weight;
  into.phrasedCharacters.clear();
  if (text.characters.empty()) return;
  if (std::ranges::any_of(text.characters, IsJapanese)) into.phrasedCharacters = text.characters;
  // Kept from one text to the next, so that a text shaped again takes nothing from the heap.
  static thread_local std::vector<bool> lineStarts;
  static thread_local std::u32string run;
  static thread_local std::vector<FontGlyph> runGlyphs;
  FindLineStarts(LineBreaker(), text.characters, lineStarts);
  for (std::size_t begin = 0, end = 0; begin < text.characters.size(); begin = end) {
    end = RunEnd(text, begin, weight);
    const Font& font = FontAt(text, begin, weight);
    const CharacterStyle& style = text.styles[begin];
    run.assign(text.characters, begin, end - begin);
    std::ranges::replace_if(run, [](char32_t character) { return character < U' '; }, U' ');
    font.Shape(run, runGlyphs);
    for (FontGlyph glyph : runGlyphs) {
      glyph.character += static_cast<int>(begin);
      const GlyphKind kind = KindOf(text.characters[glyph.character]);
      if (kind == GlyphKind::LineBreak) glyph.advance = 0;
      into.glyphs.push_back(
          {&font, glyph, style.size, style.color, kind, lineStarts[glyph.character]});
      // Of several glyphs for one character, only the first may start a line.
      lineStarts[glyph.character] = false;
    }
  }
}

ShapedText ShapeText(const StyledText& text, float size, FontWeight weight) {
  ShapedText shaped;
  ShapeText(text, size, weight, shaped);
  return shaped;
}

}  // namespace ostrel
