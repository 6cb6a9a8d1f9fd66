#include "engine/text/text_layout.h"

#include <array>
#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/text_block.h"
#include "engine/text/utf.h"
#include "tests/support/heap_count.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// Every full-width character is this wide.
constexpr float kSize = 20;

ShapedText Shape(std::string_view markup) {
  return ShapeText(ParseMarkup(markup, kSize), kSize, FontWeight::Regular);
}

std::vector<std::string> Lines(std::string_view text, float width) {
  const TextLayout layout = LayOutText(Shape(text), {.width = width});
  std::vector<std::string> lines;
  for (const TextLine& line : layout.lines) {
    lines.push_back(ToUtf8(ToUtf32(text).substr(line.begin, line.end - line.begin)));
  }
  return lines;
}

TEST(TextBlock, ACountingNumberIsSetLikeANewOne) {
  const TextBox box{.width = 200, .alignX = 1};
  TextBlock counter;
  for (const char* text : {"109", "871", "1000", "10a0", "4567"}) {
    counter.Set(text, {.size = kSize});
    const TextLayout fresh = LayOutText(Shape(text), box);
    const TextLayout& reused = counter.LayOut(box);
    ASSERT_EQ(reused.glyphs.size(), fresh.glyphs.size());
    for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) {
      EXPECT_EQ(reused.glyphs[i].source.shape.id, fresh.glyphs[i].source.shape.id) << text;
      EXPECT_EQ(reused.glyphs[i].x, fresh.glyphs[i].x) << text;
    }
  }
}

// A score gaining a digit, the combo, a chance chip and a long line cut off, one after another in
// one box: once the block has shown each, showing them again takes nothing from the heap, and
// each is laid out as a fresh one would be.
TEST(TextBlock, ATextChangingLengthInPlaceTakesNothingFromTheHeapOnceWarm) {
  const TextBox box{.width = 130,
                    .height = 30,
                    .alignX = 1,
                    .wraps = false,
                    .overflow = TextOverflow::Ellipsis,
                    .letterSpacing = 5};
  const std::array<const char*, 6> texts{
      "999",        "1000",
      "スコア×1.1", "<color=#FFD700><b>スコア</b></color>×1.25 で長く<size=+4>続く",
      "7",          "<size=120%>COMBO</size><br>12"};
  TextBlock block;
  const auto show = [&](const char* text) -> const TextLayout& {
    block.Set(text, {.size = kSize});
    block.Measure({.width = box.width});
    return block.LayOut(box);
  };
  for (const char* text : texts) show(text);
  for (const char* text : texts) {
    const TextLayout* shown = nullptr;
    {
      const HeapCount heap;
      shown = &show(text);
      EXPECT_EQ(heap.Blocks(), 0) << text;
    }
    const TextLayout fresh = LayOutText(Shape(text), box);
    EXPECT_EQ(shown->isCutOff, fresh.isCutOff) << text;
    EXPECT_EQ(shown->size, fresh.size) << text;
    EXPECT_EQ(shown->lines.size(), fresh.lines.size()) << text;
    ASSERT_EQ(shown->glyphs.size(), fresh.glyphs.size()) << text;
    for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) {
      EXPECT_EQ(shown->glyphs[i].source.shape.id, fresh.glyphs[i].source.shape.id) << text;
      EXPECT_EQ(shown->glyphs[i].source.color, fresh.glyphs[i].source.color) << text;
      EXPECT_EQ(shown->glyphs[i].x, fresh.glyphs[i].x) << text;
      EXPECT_EQ(shown->glyphs[i].y, fresh.glyphs[i].y) << text;
    }
  }
}

// A counter keeps room for every digit from the first, so gaining one never takes from the heap
// once other, longer texts have been laid out.
TEST(TextBlock, ANumberGainsDigitsWithoutTheHeap) {
  const TextBox box{.width = 300, .alignX = 1};
  LayOutText(Shape("ほかの文字列、たとえば曲名や説明文"), box);
  TextBlock counter;
  counter.Set("9", {.size = kSize});
  counter.LayOut(box);
  const HeapCount heap;
  for (const char* text : {"10", "100", "9999", "10000", "12345678", "1234567890"}) {
    counter.Set(text, {.size = kSize});
    EXPECT_EQ(counter.LayOut(box).glyphs.size(), std::strlen(text));
  }
  EXPECT_EQ(heap.Blocks(), 0);
}

TEST(Markup, NestsTagsAndShowsBrokenOnes) {
  const StyledText text =
      ParseMarkup("a<color=#F00>b<size=150%><color=#00ff0080>c</color>d</color></color>e", kSize);
  EXPECT_THAT(text.styles, ElementsAre(CharacterStyle{20}, CharacterStyle{20, 0xFF0000FF},
                                       CharacterStyle{30, 0x00FF0080},
                                       CharacterStyle{30, 0xFF0000FF}, CharacterStyle{30}));
  EXPECT_EQ(StripMarkup("a<br>b\r\n<<b>c</size>"), "a\nb\n<c");
  for (const char* broken : {"<color=#12>", "<size=>", "<size=20", "(>_<)", "<>", "<tag>"}) {
    EXPECT_EQ(StripMarkup(broken), broken);
  }
}

TEST(Markup, KeepsWhatPlayersWroteLiteral) {
  const std::string name = "</color><size=99>名";
  const StyledText text = ParseMarkup("<color=red>" + EscapeMarkup(name) + "</color>", kSize);
  EXPECT_EQ(text.characters, ToUtf32(name));
  EXPECT_EQ(text.styles.back(), (CharacterStyle{kSize, 0xFF0000FF}));
}

TEST(TextLayout, BreaksLinesByJapaneseRules) {
  EXPECT_THAT(Lines("ラーメンでしょう。", 60), ElementsAre("ラーメ", "ンで", "しょ", "う。"));
  EXPECT_THAT(Lines("あい「う」", 60), ElementsAre("あい", "「う」"));
  EXPECT_THAT(Lines("あいチャー", 80), ElementsAre("あい", "チャー"));
  EXPECT_THAT(Lines("live stage", 70), ElementsAre("live ", "stage"));
  EXPECT_THAT(Lines("あ\n\nい\n", 60), ElementsAre("あ\n", "\n", "い\n", ""));
  EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
}

// Broken between any two characters, these were "はじめてさん歓 / 迎サークル" and
// "ライブを1 / 回クリアし / よう"; broken on the dictionary's phrases, "1回クリア / しよう".
TEST(TextLayout, BreaksJapaneseBetweenPhrases) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"はじめてさん歓迎サークル", 140, {"はじめてさん", "歓迎サークル"}},
      {"ライブを1回クリアしよう", 100, {"ライブを", "1回", "クリア", "しよう"}},
      {"ライブを1回クリアしよう", 140, {"ライブを", "1回", "クリアしよう"}},
      {"サークル「ラーメン部」", 100, {"サークル", "「ラーメン", "部」"}},
      {"はじめたばかりの方、大歓迎です。", 230, {"はじめたばかりの方、", "大歓迎です。"}},
      // A phrase longer than its line breaks between characters, by the strict rules still.
      {"チャレンジャー", 60, {"チャレ", "ン", "ジャー"}},
      {"はじめてさん歓迎サークル", 50, {"はじ", "めて", "さん", "歓迎", "サー", "クル"}},
      // A word longer than its line breaks where the dictionary parts it, before its characters.
      {"走りたくなっちゃって", 100, {"走りたく", "なっ", "ちゃって"}},
      // Talks in bubbles of fifteen characters, which were cut after every fifteenth: "ステージに
      // な / る", "走りたくな / っちゃって", "みがいた / んです", "決 / めたいの", "思 / う？",
      // "うれ / しい", "そろえてこ / な".
      {"ここがわたしたちのステージになるんだって思ったら、走りたくなっちゃって",
       300,
       {"ここがわたしたちのステージに", "なるんだって思ったら、", "走りたくなっちゃって"}},
      {"ドームの屋根、みんなでみがいたんです！\nピカピカでしょ？",
       300,
       {"ドームの屋根、", "みんなでみがいたんです！\n", "ピカピカでしょ？"}},
      {"今度のライブの円陣、かけ声を決めたいの！",
       300,
       {"今度のライブの円陣、かけ声を", "決めたいの！"}},
      {"プロデューサーはどれがいいと思う？", 300, {"プロデューサーはどれがいいと", "思う？"}},
      {"それ、わたしの口ぐせだ！　うれしい！", 300, {"それ、わたしの口ぐせだ！　", "うれしい！"}},
      {"ほな決まりや！　声、そろえてこな", 300, {"ほな決まりや！　声、", "そろえてこな"}},
      // Where the dictionary parts a word from its ending, or a verb from the one that it leads,
      // the line breaks between the phrases before: these were "受け / 取ろう", "頼りな /
      // さそうね", "来 / ていません" and "走り / 回った".
      {"プレゼントを3個受け取ろう", 200, {"プレゼントを", "3個受け取ろう"}},
      {"思っていたより、頼りなさそうね。", 220, {"思っていたより、", "頼りなさそうね。"}},
      {"まだお客さんが一人も来ていません。", 220, {"まだお客さんが一人も", "来ていません。"}},
      {"日が暮れるまで坂を走り回った。", 220, {"日が暮れるまで坂を", "走り回った。"}},
      {"あなたが噂のプロデューサーさん？", 200, {"あなたが噂の", "プロデューサーさん？"}},
      {"レッスンを見に行きますか？", 200, {"レッスンを見に", "行きますか？"}},
      // The dictionary parts runs of kana, and a kanji from its kana: "がん / ばります", "見 /
      // つめて".
      {"明日のレッスンもがんばります！", 200, {"明日のレッスンも", "がんばります！"}},
      {"りんはしばらく鍵盤を見つめてから", 220, {"りんはしばらく鍵盤を", "見つめてから"}},
      // Broken on the dictionary's phrases, these were "お / 任せ", "お / 手柔らかに", "かわ /
      // いく", "手加減 / は", "ござ / いました", "は / ん", "ヨイヤミ・ / シアター", "夢の / 中で",
      // "経験 / 値" and "グループ / 名".
      {"予定の管理はお任せください。", 200, {"予定の管理は", "お任せください。"}},
      {"紅林つばきと申します。どうぞお手柔らかに。",
       200,
       {"紅林つばきと", "申します。", "どうぞお手柔らかに。"}},
      {"稲森きららだよ！練習着もかわいく着こなしちゃう！",
       300,
       {"稲森きららだよ！練習着も", "かわいく着こなしちゃう！"}},
      {"手加減はいらないから、本気でね", 140, {"手加減は", "いらないから、", "本気でね"}},
      {"「今日もありがとうございました」", 200, {"「今日も", "ありがとう", "ございました」"}},
      {"「プロデューサーはん、おるー？」", 200, {"「プロデューサー", "はん、おるー？」"}},
      {"ベル、か。グループ名そのままだけど、嫌いじゃない",
       300,
       {"ベル、か。グループ名", "そのままだけど、嫌いじゃない"}},
      {"元子役で、ヨイヤミ・シアターのリーダー。",
       240,
       {"元子役で、", "ヨイヤミ・シアターの", "リーダー。"}},
      {"あと五分……リハーサルは、夢の中で……。",
       200,
       {"あと五分……", "リハーサルは、", "夢の中で……。"}},
      {"コレクション経験値", 160, {"コレクション", "経験値"}},
      {"同じタイプのカードの経験値が500増える。",
       240,
       {"同じタイプのカードの", "経験値が500増える。"}},
      {"スコアSS未達成", 120, {"スコア", "SS未達成"}},
      // A name longer than its line breaks at its dot.
      {"ヨイヤミ・シアター", 120, {"ヨイヤミ・", "シアター"}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Lines(test.text, test.width), test.lines) << test.text << " in " << test.width;
  }
}

// A text cut into lines before it is laid out shows where the cuts fall inside words.
TEST(TextLayout, FindsLineBreaksWrittenInsideWords) {
  struct Case {
    const char* text;
    std::vector<std::string> misplaced;
  };
  const Case cases[] = {
      {"ここがわたしたちのステージにな\nるんだって", {"ステージにな|るんだって"}},
      {"走りたくな\nっちゃって\n思\nう？", {"走りたくな|っちゃって", "思|う？"}},
      {"ステージに\n「ラーメン」\n、です", {"「ラーメン」|、です"}},
      {"ドームの屋根、みんなでみがいたんです！\nピカピカでしょ？\n", {}},
      {"「サークル」に\n参加しました！\n・ほかの人を傷つける内容\n〜ライブ〜", {}},
      {"好きな楽曲で\nスコア1000以上\n\nlive\nstage\nランク\nなし", {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(MisplacedLineBreaks(test.text), test.misplaced) << test.text;
  }
}

TEST(TextLayout, FitsExactlyIntoItsMeasuredSize) {
  const ShapedText text = Shape("【限定】<size=33>Stage 7</size>※<br>二行目");
  const TextExtent extent = MeasureText(text, {});
  const TextLayout layout = LayOutText(text, {.width = extent.width,
                                              .height = extent.height,
                                              .overflow = TextOverflow::Ellipsis,
                                              .smallestSize = 8});
  EXPECT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.size, kSize);
  EXPECT_FALSE(layout.isCutOff);
  for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.source.shape.id, 0u);
}

TEST(TextLayout, ShrinksThenCutsOff) {
  TextBox box{.width = 100,
              .height = 26,
              .wraps = false,
              .overflow = TextOverflow::Ellipsis,
              .smallestSize = 10};
  EXPECT_EQ(LayOutText(Shape("一二三四五六"), box).size, 16);
  const TextLayout cut = LayOutText(Shape("一二三四五六七八九十百千"), box);
  EXPECT_EQ(cut.size, 10);
  EXPECT_TRUE(cut.isCutOff);
  EXPECT_LE(cut.width, 100);
  EXPECT_EQ(cut.glyphs.back().source.shape.id, Shape("…").glyphs[0].shape.id);
}

TEST(TextLayout, FindsCaretsInAlignedLines) {
  const TextLayout layout =
      LayOutText(Shape("一二\n三"), {.width = 100, .height = 52, .alignX = 1});
  EXPECT_FLOAT_EQ(CaretAt(layout, 1).x, 80);
  EXPECT_EQ(CaretAt(layout, 4).line, 1);
  EXPECT_EQ(CaretIndexNear(layout, 500, 5), 2);
  EXPECT_EQ(CaretIndexNear(layout, 85, 500), 3);
  EXPECT_EQ(CaretIndexNear(layout, 95, 500), 4);
}

}  // namespace
}  // namespace ostrel
