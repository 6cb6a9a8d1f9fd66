/*
 * Works out what each animation in an SVG shows at one moment and writes that value into the
 * animated attribute of the element around it. Progress gives the place within a round, ValueAt
 * blends the two neighbouring values, and Apply stores the result. The animation elements
 * themselves stay in the document.
 */
#include "tools/content/svg/svg_animation.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/ranges.h>
#include <pugixml.hpp>

#include "engine/text/strings.h"

namespace ostrel::content {
namespace {

using Numbers = std::vector<double>;

Numbers ReadNumbers(const std::string& text) {
  std::istringstream stream(text);
  Numbers numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  // Reading stops at the first thing that is no number. If that is not the end of the text, as
  // with "2px" or a colour, the value is refused.
  if (!stream.eof() || numbers.empty()) {
    throw std::invalid_argument(fmt::format("only numbers can be animated, not \"{}\"", text));
  }
  return numbers;
}

// 0 to 1.
double Progress(pugi::xml_node animation, double seconds) {
  const double duration = animation.attribute("dur").as_double();
  if (duration <= 0) throw std::invalid_argument("an animation needs a \"dur\" in seconds");
  // Before "begin" the first value is shown. With a "begin" of 1 and a "dur" of 2, second 6 is 2.5
  // rounds: a repeating animation stands at 0.5, any other stays at its end.
  const double rounds =
      std::max(seconds - animation.attribute("begin").as_double(), 0.0) / duration;
  const bool repeats = std::string_view(animation.attribute("repeatCount").value()) == "indefinite";
  return repeats ? std::fmod(rounds, 1) : std::min(rounds, 1.0);
}

Numbers KeyTimes(pugi::xml_node animation, std::size_t count) {
  if (const pugi::xml_attribute given = animation.attribute("keyTimes")) {
    return ReadNumbers(Replace(given.value(), ";", " "));
  }
  Numbers times;
  for (std::size_t i = 0; i < count; ++i) {
    // Three values get the times 0, 0.5 and 1. A single value gives 0 / 0, which is NaN, but
    // ValueAt refuses it before the time is used.
    times.push_back(static_cast<double>(i) / static_cast<double>(count - 1));
  }
  return times;
}

std::string ValueAt(pugi::xml_node animation, double seconds) {
  const std::vector<std::string> values = Split(animation.attribute("values").value(), ";");
  const Numbers times = KeyTimes(animation, values.size());
  if (values.size() < 2 || times.size() != values.size()) {
    throw std::invalid_argument("an animation needs two or more \"values\", and a time for each");
  }
  const double progress = Progress(animation, seconds);
  // The first and last times are left out of the search, so "next" and the one before it are valid
  // indices even at progress 0 or 1. With times 0, 0.25 and 1 and values 0, 10 and 20, progress
  // 0.5 gives next = 2, a share of 1/3 and the value 13.3333.
  const auto next = std::upper_bound(times.begin() + 1, times.end() - 1, progress) - times.begin();
  const double span = times[next] - times[next - 1];
  // Two equal times make a jump, which goes straight to the later value.
  const double share = span > 0 ? (progress - times[next - 1]) / span : 1;

  Numbers value = ReadNumbers(values[next - 1]);
  const Numbers target = ReadNumbers(values[next]);
  if (value.size() != target.size()) throw std::invalid_argument("the \"values\" differ in length");
  for (std::size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(value[i], target[i], share);
  return fmt::format("{:.4f}", fmt::join(value, " "));
}

void Apply(pugi::xml_node animation, double seconds) {
  const char* name = animation.attribute("attributeName").value();
  pugi::xml_attribute target = animation.parent().attribute(name);
  if (!target) target = animation.parent().append_attribute(name);
  std::string value = ValueAt(animation, seconds);
  if (const pugi::xml_attribute type = animation.attribute("type")) {
    // A transform is added behind what the attribute already holds, so a fixed "translate(5)"
    // stays in front of an animated rotation. Other animations replace the value.
    value = fmt::format("{} {}({})", target.value(), type.value(), value);
  }
  target = std::string(Trim(value)).c_str();
}

}  // namespace

std::string FreezeSvg(std::string_view svg, double seconds) {
  pugi::xml_document document;
  document.load_buffer(svg.data(), svg.size());
  pugi::xpath_node_set animations = document.select_nodes("//animate | //animateTransform");
  // Document order matters, because transforms on the same element are appended one after another,
  // and their order changes the picture.
  animations.sort();
  for (const pugi::xpath_node& animation : animations) Apply(animation.node(), seconds);
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace ostrel::content
