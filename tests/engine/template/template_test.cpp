/*
 * Compiles small templates from strings, instantiates them and checks the nodes, fields and
 * handlers that result. The components and the enumeration registered at the top are the
 * vocabulary; Compile adds a theme with a style and a widget that has a parameter, a slot and an
 * event of its own. The tests cover names within a widget and outside it, building over several
 * frames, records, placement, error messages and damaged compiled bytes.
 */
#include "engine/asset/text_asset.h"
#include "engine/scene/register.h"
#include "engine/template/template_compiler.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The gaps and mixed spelling are deliberate cases: names must be found at 5 and 999, not only for
// values that follow one another.
enum class Tone { Soft, OUT_LOUD = 5, NONE = 999 };

// A reader of names made where the enumeration is only declared would know none of them, and the
// linker may keep that copy for every file: such a reader does not compile.
enum class Unseen : int;
constexpr auto kEveryNamedValue = std::make_integer_sequence<int, detail::kNamedEnumValues>();
static_assert(detail::SpellsAName(detail::EnumSignatureOf<Tone>(kEveryNamedValue)));
static_assert(!detail::SpellsAName(detail::EnumSignatureOf<Unseen>(kEveryNamedValue)));

class Caption : public Component {
  OSTREL_COMPONENT(Caption, Component)

 public:
  // Attributes leave out the underscore, as in text="$label", while ref gives the field's full
  // name.
  std::string _text;
  Color _color;
  AssetPtr<TextAsset> _source;
};
OSTREL_REGISTER(Caption, _text, _color, _source);

class Knob : public Component {
  OSTREL_COMPONENT(Knob, Component)

 public:
  // Takes no argument although the event carries a number, so a handler may ignore the value.
  void OnTurn() { ++turns; }

  // A plain Ref must be bound: a Knob without a label is an error, whereas Desk may leave its
  // OptionalRef empty.
  Ref<Caption> _label;
  Event<int> turned;
  int turns = 0;
};
OSTREL_REGISTER(Knob, _label, turned, OnTurn);

class FineKnob : public Knob {
  // Adds nothing of its own, so the widget's names must bind to the fields inherited from Knob.
  OSTREL_COMPONENT(FineKnob, Knob)
};
OSTREL_REGISTER(FineKnob);

struct Channel {
  Ref<Knob> knob;
  Tone tone = Tone::Soft;
};

class Desk : public Component {
  OSTREL_COMPONENT(Desk, Component)

 public:
  // Both handlers write to one list, so it shows the order of the calls and the values they
  // received.
  void OnTurn(int value) { heard.push_back(value); }
  void OnFineTurn(int value) { heard.push_back(value); }

  OptionalRef<Caption> _label;
  std::vector<Ref<Knob>> _knobs;
  std::vector<Channel> _channels;
  std::vector<int> heard;
};

}  // namespace

OSTREL_REGISTER_RECORD(Channel, knob, tone);

namespace {

OSTREL_REGISTER(Desk, _label, _knobs, _channels, OnTurn, OnFineTurn);

class TemplateTest : public EngineTest {
 protected:
  static AssetPtr<Template> Compile(const std::string& body) {
    // The line break after the opening tag puts the body on the second line of the main template,
    // which the error test relies on. The size puts the edges at -200 and 200 by -100 and 100
    // around the centre.
    return CompileInline(
        "<template path='test/desk' controller='Desk' size='400 200'>\n" + body + "</template>",
        {{"test/theme.xml", R"(<theme>
            <values pink="#FF259B"/>
            <define name="caption" with="Caption"/>
            <style name="loud" color="$pink/0.5" width="80"/>
          </theme>)"},
         {"widgets/round_knob.xml", R"(<template controller="Knob" turned="OnTurn">
            <param label="?"/>
            <caption ref="_label" text="$label"/>
            <node name="body"><slot/></node>
          </template>)"}});
  }
};

TEST_F(TemplateTest, AWidgetAndItsUserEachKeepTheirOwnNames) {
  const auto desk = Compile(R"xml(
    <round-knob ref="_knobs" label="音量" turned="OnTurn" label:color="$pink">
      <caption ref="_label" style="loud" width="40">見出し</caption>
    </round-knob>
    <repeat count="2">
      <round-knob ref="_knobs" controller="FineKnob" label="第${n}" turned="OnFineTurn(1$i)"/>
    </repeat>)xml")
                        ->Instantiate<Desk>();

  // One knob written out and two from the repeat, in the order of the markup.
  ASSERT_EQ(desk->_knobs.size(), 3u);
  EXPECT_EQ(desk->_knobs[0]->_label->_text, "音量");
  // An attribute with the prefix label: reaches the caption inside the widget.
  EXPECT_EQ(desk->_knobs[0]->_label->_color, Color::Rgb(0xFF259B));
  // n counts from 1, so the last of the two is number 2.
  EXPECT_EQ(desk->_knobs[2]->_label->_text, "第2");
  EXPECT_TRUE(desk->_knobs[2].As<FineKnob>());
  // The user's caption lands in the widget's slot under body, yet binds to the desk's _label, not
  // the knob's.
  EXPECT_EQ(desk->_label->GetNode().Path(), "desk/knobs/body/label");
  EXPECT_EQ(desk->_label->_text, "見出し");
  EXPECT_EQ(desk->_label->_color.a, 0.5f);
  // The width on the element wins over the 80 of its style, while the style still gives the
  // colour.
  EXPECT_EQ(desk->_label->GetNode().Size().x, 40);

  const auto copy = Clone(desk, {});
  for (const auto& knob : copy->_knobs) knob->turned.Emit(7);
  // The first knob passes on the emitted 7. The others have fixed arguments in which i counts from
  // 0, so 1$i gives 10 and 11.
  EXPECT_THAT(copy->heard, ElementsAre(7, 10, 11));
  // The widget's own handler ran beside the one its user added.
  EXPECT_EQ(copy->_knobs[0]->turns, 1);
  // The copy's events must reach the copy's desk and not the original.
  EXPECT_TRUE(desk->heard.empty());
}

TEST_F(TemplateTest, OnlyALargeTemplateIsBuiltOverSeveralFrames) {
  EXPECT_TRUE(Template::InstantiateGradually(Compile("<round-knob/>")).IsDone());

  // Nobody else holds the template meanwhile.
  const auto building = Template::InstantiateGradually(
      Compile(R"(<repeat count="200"><round-knob ref="_knobs" label="${n}"/></repeat>)"));
  EXPECT_FALSE(building.IsDone());
  const auto root = Await(building);
  EXPECT_EQ(root->GetComponent<Desk>()->_knobs.at(199)->_label->_text, "200");

  // One whose owner has gone ends at its next frame, without a root.
  const CancellationSource owner;
  const auto dropped = Template::InstantiateGradually(
      Compile(R"(<repeat count="200"><round-knob ref="_knobs"/></repeat>)"), owner.Token());
  // The template is large enough to be unfinished after one step, so the cancellation meets it
  // midway.
  Step();
  ASSERT_FALSE(dropped.IsDone());
  owner.Cancel();
  Step();
  ASSERT_TRUE(dropped.IsDone());
  EXPECT_THROW(dropped.Result(), Cancelled);
}

TEST_F(TemplateTest, RecordsAndEnumerationsAreSetByName) {
  const auto desk = Compile(R"(
    <Desk _channels.0.tone="out-loud" _channels.1.tone="NONE" _channels.1.knob="second"/>
    <round-knob ref="_channels.0.knob"/>
    <round-knob name="second"/>)")
                        ->Instantiate<Desk>();
  // Small letters with a hyphen match OUT_LOUD. Each index makes its place in the list, and the
  // node called second is found although it comes later in the markup.
  EXPECT_EQ(desk->_channels.at(0).tone, Tone::OUT_LOUD);
  EXPECT_EQ(desk->_channels.at(1).tone, Tone::NONE);
  EXPECT_EQ(desk->_channels.at(1).knob->GetNode().Name(), "second");
}

TEST_F(TemplateTest, EdgesAndAnchorsPlaceANode) {
  // Expected corners in units around the parent's centre, with y upwards. For left 8 and top 4,
  // the left edge is -200 + 8 = -192 and the top is 100 - 4 = 96.
  const std::pair<std::string, Rect> cases[] = {
      {"size='40 20' x='10'", {{-10, -10}, {30, 10}}},
      {"size='40 20' left='8' top='4'", {{-192, 76}, {-152, 96}}},
      {"size='40 20' right='8' bottom='4' pivot='center'", {{152, -96}, {192, -76}}},
      {"inset='10 20'", {{-180, -90}, {180, 90}}},
      {"inset='0' height='20' top='0'", {{-200, 80}, {200, 100}}},
      {"size='40 20' anchor='top-right' y='-4'", {{160, 76}, {200, 96}}},
      {"anchor-min='0.5 0' anchor-max='1 1' inset='10'", {{10, -90}, {190, 90}}},
  };
  for (const auto& [attributes, expected] : cases) {
    const auto made = Compile("<node " + attributes + "/>");
    const auto node = made->Instantiate()->Child(0);
    // LocalRect is relative to the node's own position, so that is added before comparing.
    const Vec2 origin = node->WorldPosition().Xy();
    EXPECT_EQ((Rect{node->LocalRect().min + origin, node->LocalRect().max + origin}), expected)
        << attributes;
    EXPECT_EQ(made->Size(), (Vec2{400, 200}));
  }
}

TEST_F(TemplateTest, WhatDoesNotResolveIsAnErrorWithFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<node", "rror"},
      {"<dial/>", "<dial> is neither"},
      {"<caption style='quiet'/>", "no style \"quiet\""},
      {"<caption color='$mauve'/>", "no $mauve"},
      {"<caption color='pink'/>", "not a colour"},
      {"<caption colour='#FFFFFF'/>", "field \"colour\""},
      {"<caption source='@texts/none'/>", "no text @texts/none"},
      {"<caption ref='_title'/>", "field \"_title\""},
      {"<node ref='_label'/>", "has no "},
      {"<node with='Dial'/>", "no component Dial"},
      {"<node with='Knob'/>", "Knob::_label is not bound"},
      {"<round-knob turned='OnSpin'/>", "handler \"OnSpin\""},
      {"<round-knob turned='OnTurn(x)'/>", "not a whole number"},
      {"<round-knob tip:x='1'/>", "holds no \"tip\""},
      {"<Desk _label='body'/><round-knob/>", "no node \"body\""},
      {"<Desk _channels.0.tone='shrill'/>", "one of Soft, OUT_LOUD, NONE"},
      {"<define name='loop'><loop/></define><loop/>", "includes itself"},
  };
  for (const auto& [body, message] : cases) {
    // Compiling and instantiating are both inside, so an error from either step counts.
    EXPECT_THAT([&] { Compile(body)->Instantiate(); },
                ThrowsMessage<TemplateError>(
                    testing::AllOf(testing::StartsWith("test/main.xml:2: "), HasSubstr(message))))
        << body;
  }
}

TEST_F(TemplateTest, DamagedBytesAreAnErrorAndNeverACrash) {
  const std::map<std::string, std::string> files{
      {"theme.xml", "<theme/>"},
      {"a/desk.xml",
       "<template path='a' with='Desk'><node with='Caption' ref='_label'/></template>"}};
  // The callback returns views into files, which therefore has to outlive the compilation.
  const TemplateSources sources{
      "theme.xml", {}, [&](const auto& file) -> std::string_view { return files.at(file); }};
  const Bytes sound = CompileTemplate("a/desk.xml", sources)->bytes;
  struct : AssetResolver {
    AssetPtr<Asset> Resolve(std::string_view, const AssetKind&) const override { return nullptr; }
  } none;

  int refused = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    Bytes damaged = sound;
    damaged[i] = '7';
    // Some bytes may change without harm, or hold a 7 already, so success is accepted too; any
    // exception but AssetError fails the test.
    try {
      Template::Decode({"a", damaged, none})->InstantiateDetached();
    } catch (const AssetError&) {
      ++refused;
    }
  }
  // Shows that the damage was noticed at least once, as the loop alone would pass without a single
  // refusal.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace ostrel
