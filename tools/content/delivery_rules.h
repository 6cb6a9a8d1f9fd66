// The "_delivery.txt" files, which say of the sources in and below their folder whether they ship
// with the client and whether they belong to the initial download:
//
//   title_*.xml   shipped initial
#pragma once

#include <vector>

#include "tools/content/product.h"

namespace ostrel::content {

class SourceTree;

// A pattern that matches nothing is an error: it would be a file that silently stopped shipping.
void ApplyDeliveryRules(const SourceTree& sources, std::vector<Product>& products);

}  // namespace ostrel::content
