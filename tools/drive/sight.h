// What a player can see on the screen, and where a finger would reach it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace ostrel {
class Text;
}

namespace ostrel::drive {

enum class Gesture { Press, Drag };

// The nodes of the interface that are not faded out, masked away or off the screen, in tree order.
std::vector<Ref<Node>> VisibleNodes();
// Leaves `node` and what lies under it out of sight, as what is not the script's to see; with
// null, nothing.
void SetOutOfSight(const Node* node);
// Each visible node with a text that shows, in tree order, with its text: as `VisibleNodes`
// finds them, but measuring only these and the masks, for a watch that looks every frame.
void ForEachVisibleText(const std::function<void(const Node&, const Text&)>& visit);
// The part of the node's rectangle that shows, in screen pixels.
Rect VisibleRect(const Node& node);
// The part of the screen that the masks above the node leave to it, in screen pixels.
Rect ClipOf(const Node& node);

// What the node's own text or input field reads; empty without one.
std::string TextOf(const Node& node);
// The same as the checks of a script compare it: without line breaks, since a script's line
// cannot hold one and a text that wraps by itself has none, and without the blanks at its ends.
std::string ReadingOf(const Node& node);
// Whether a visible node reads `text`, whole, which is read in the same way. "未読 1" is not seen
// in "未読 15".
bool IsTextVisible(std::string_view text);
// Whether `part` is seen anywhere in a visible node's reading: for where the whole cannot be
// named, such as a number that changes or a long paragraph.
bool IsTextPartVisible(std::string_view part);
// Whether no visible node reads `text` whole, for a check that a text has gone. A name that is only
// part of a visible text could never be seen there, so that check could not fail: this throws
// StepError, naming the text, and the check must name it whole or look for the part.
bool IsTextGone(std::string_view text);
// The visible readings that hold `part`, to show beside a failed check.
std::vector<std::string> ReadingsHolding(std::string_view part);
// The line breaks written into the texts in sight that fall inside a word or before a character
// that may not start a line, as "「text」 breaks ステージにな|る". Texts are broken into lines as
// they are laid out, so that one cut into lines by other means shows here.
std::vector<std::string> MisplacedLineBreaksInSight();
// The amounts and dates in sight that are not written as the game writes them (written_forms.h),
// each with its text; a text marked to keep its digits plain, as an id, is passed over.
std::vector<std::string> FiguresOutOfFormInSight();
// Whether the node belongs to what comes and goes by itself over whatever page shows: the banners
// of notifications, the toasts, the loading indicator and the ring under a finger. While one shows,
// it is what the player reads.
bool IsPassingOver(const Node& node);
// The handlers that templates have bound to the node's events, as "Name" or "Name(argument)".
std::vector<std::string> HandlersOf(const Node& node);

bool IsControl(const Node& node, Gesture gesture);
// Whether the gesture at `point` goes to the node, to a control in it, or to the one that it
// labels.
bool Reaches(Vec2 point, const Node& node, Gesture gesture);
// Searches the node's visible part for such a point.
std::optional<Vec2> ReachablePoint(const Node& node, Gesture gesture);

struct Control {
  // The same for the same control on a later visit.
  std::string key;
  Vec2 point;
};

// The controls that a finger reaches at their middle. Searching every covered control for a free
// spot would take too long to do at every move.
std::vector<Control> ReachableControls(Gesture gesture);
// The path of the frontmost node that a touch at `point` meets, control or not; empty where none.
std::string NodePathAt(Vec2 point);
// How far the list that a touch at `point` meets has been scrolled, from 0 to 1; none where no
// list lies there.
std::optional<float> ScrolledAt(Vec2 point);
// The controls that show, whether or not a finger reaches them, each at its middle.
std::vector<Control> VisibleControls(Gesture gesture);
// The key of the control that a press at `point` goes to, as `ReachableControls` names it; empty
// where it goes to none.
std::string ControlKeyAt(Vec2 point);
// What the control that a press at `point` goes to reads, as a player reads it: the readings of the
// texts that label it (its own and those below it that no control below it takes), in tree order,
// with a blank between them; empty where it goes to none or reads nothing.
std::string ControlReadingAt(Vec2 point);
// What the cell of a recycled list or grid that holds the control at `point` reads: the readings
// of its visible texts, in tree order, with a blank between them, as the name of the player or item
// that the row shows; empty where that control lies in no such cell.
std::string CellReadingAt(Vec2 point);
// The page, its views and popups, what of them can be pressed and, unless told otherwise, the
// lines that its messages type, each whole: it changes when the game has answered a control or
// the back key, and not while a line types itself out.
std::string SceneOf(const std::vector<Control>& controls, bool withLines = true);
// What a press is made on: the page, its views and popups and what of them can be pressed, as
// `SceneOf` gives it without lines, but for the banners of notifications, which come and go by
// themselves, and the header that every page shares, which a moment's cover takes out of reach.
std::string PressScene();

// Scripts and dumps count pixels as pictures do, from the top left. This converts either way.
Vec2 FlipY(Vec2 point);

}  // namespace ostrel::drive
