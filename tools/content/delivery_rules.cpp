/*
 * Reads each rules file and adds its rules to the delivery of the products whose source matches.
 * Rules only add: a later one cannot take back what an earlier one gave. Products must have their
 * source set beforehand.
 */
#include "tools/content/delivery_rules.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "tools/content/source_tree.h"
#include "tools/content/text_table.h"

namespace ostrel::content {
namespace {

constexpr std::string_view kRulesFile = "_delivery.txt";

Delivery ParseDelivery(const std::string& file, const TableRow& rule) {
  Delivery delivery;
  for (std::size_t i = 1; i < rule.words.size(); ++i) {
    if (rule.words[i] == "shipped") {
      delivery.shipped = true;
    } else if (rule.words[i] == "initial") {
      delivery.initial = true;
    } else {
      throw ContentError(file, rule.line,
                         fmt::format("\"{}\" is neither shipped nor initial", rule.words[i]));
    }
  }
  if (delivery == Delivery{}) throw ContentError(file, rule.line, "say shipped, initial or both");
  return delivery;
}

void ApplyRule(const std::string& file, const TableRow& rule, std::vector<Product>& products) {
  const Delivery delivery = ParseDelivery(file, rule);
  const std::string pattern = file.substr(0, file.size() - kRulesFile.size()) + rule.words[0];
  bool hasMatched = false;
  for (Product& product : products) {
    // Without flags, fnmatch lets * match a slash too, which is how a rule reaches the folders
    // below.
    if (fnmatch(pattern.c_str(), product.source.c_str(), 0) != 0) continue;
    product.delivery |= delivery;
    hasMatched = true;
  }
  if (!hasMatched) {
    throw ContentError(file, rule.line, fmt::format("nothing is built from {}", pattern));
  }
}

}  // namespace

void ApplyDeliveryRules(const SourceTree& sources, std::vector<Product>& products) {
  for (const std::string& file : sources.Paths()) {
    // The slash makes the whole file name count, so a my_delivery.txt is passed over.
    if (!file.ends_with(fmt::format("/{}", kRulesFile))) continue;
    for (const TableRow& rule : ParseTextTable(file, sources.Read(file))) {
      ApplyRule(file, rule, products);
    }
  }
}

}  // namespace ostrel::content
