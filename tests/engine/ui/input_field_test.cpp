/*
 * Feeds touches, keys, compositions and committed text through the input queue and checks what the
 * field shows, stores and reports. Edit builds the field from markup and focuses it, so it comes
 * first in a test; Send then runs a frame after the event, so the expectations see it handled.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/os/desktop.h"
#include "engine/text/utf.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

namespace ostrel {
namespace {

class InputFieldTest : public EngineTest {
 protected:
  void Edit(const std::string& attributes = "") {
    field = CompileInline(
                "<template path='test/form' with='Canvas'>"
                "<node with='InputField' size='400 56' " +
                attributes + "/></template>")
                ->Instantiate()
                ->GetComponentInChildren<InputField>();
    Step();
    // The tap lands to the right of a short text, which puts the caret at its end; the Left key
    // below counts on that.
    Tap({800, 360});
    ASSERT_TRUE(field->IsFocused());
  }
  void Send(InputEvent event) {
    Input::Push(std::move(event));
    Step();
  }
  void Tap(Vec2 position) {
    Send(TouchEvent{1, TouchAction::Down, position});
    Send(TouchEvent{1, TouchAction::Up, position});
  }
  void Control(char letter) { Send(KeyEvent{.key = Key{letter}, .control = true}); }

  Ref<InputField> field;
};

TEST_F(InputFieldTest, ComposesAtTheCaretAndKeepsTheCompositionWhenLeft) {
  Edit("text='星空'");
  std::string ended;
  field->endEdit.Subscribe(field, [&](const std::string& text) { ended = text; });
  Send(KeyEvent{Key::Left});
  Send(CompositionEvent{"の", 1});
  // While a composition is open the key belongs to it, so neither the composed nor the stored text
  // loses a character.
  Send(KeyEvent{Key::Backspace});
  EXPECT_EQ(field->ShownText(), "星の空");
  EXPECT_EQ(field->GetText(), "星空");
  Send(TextEvent{"の"});
  Send(CompositionEvent{"あお", 2});
  // A tap outside takes the focus, and the open composition is kept as if it had been committed.
  Tap({10, 10});
  EXPECT_EQ(ended, "星のあお空");
  EXPECT_FALSE(Input::TextEntryArea());
}

TEST_F(InputFieldTest, ValidatesAndLimitsWhatIsPasted) {
  Edit("limit='4'");
  Desktop::SetClipboardText("a\nbc🎵d");
  Control('V');
  // The limit counts UTF-16 units. The line break is dropped, a, b and c make 3, and the note's
  // two units would make 5, so the paste stops there and d is lost too. Without surrogates, a to d
  // fit exactly.
  EXPECT_EQ(field->GetText(), "abc") << "a pair is never split";
  field->SetValidator(
      [](std::string_view, int, char16_t added) { return IsSurrogate(added) ? u'\0' : added; });
  Control('A');
  Control('V');
  EXPECT_EQ(field->GetText(), "abcd");
}

TEST_F(InputFieldTest, AListenerMayCutTheText) {
  Edit();
  std::vector<std::string> heard;
  field->change.Subscribe(field,
                          [&](const std::string& text) { field->SetText(Utf16Left(text, 3)); });
  field->change.Subscribe(field, [&](const std::string& text) { heard.push_back(text); });
  Send(TextEvent{"一二三四五"});
  EXPECT_THAT(heard, testing::Each("一二三"));
  // The caret has to follow the cut to the end of the three characters, or this would not remove
  // the third.
  Send(KeyEvent{Key::Backspace});
  EXPECT_EQ(field->GetText(), "一二");
}

TEST_F(InputFieldTest, AMaskedTextIsNeitherShownNorCopied) {
  Edit("masked='true'");
  Send(TextEvent{"abc"});
  Control('A');
  Control('C');
  EXPECT_EQ(field->ShownText(), "●●●");
  EXPECT_EQ(Desktop::ClipboardText(), "");
  field->GetNode().DestroyNow();
  EXPECT_FALSE(Input::TextEntryArea());
}

}  // namespace
}  // namespace ostrel
