// What the program can calculate and convert, from the page descriptions and
// the unit catalogue: the nine calculations with their inputs and results,
// and the fifteen converter categories with their units.
#pragma once

#include <ostream>
#include <string_view>

#include "vacuum/PageDescriptions.h"

namespace fenwold::cli {

void Describe(std::ostream& out, int language, bool json);

// The help text of one calculation: its inputs, results and their units.
void DescribeCalculation(std::ostream& out, const calc::PageDescription& page, int language);

}  // namespace fenwold::cli
