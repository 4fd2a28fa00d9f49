// Many calculations or conversions from a CSV file: every row is one run,
// written back with the result columns and a "valid" column appended.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "Calculation.h"
#include "Conversion.h"

namespace fenwold::cli {

// The header names the page's inputs, each optionally with its unit in
// brackets ("flow[l/min]"); without one a cell may carry its unit
// ("100l/min"). resultUnits are NAME=UNIT choices for the results.
int BatchCalculation(const calc::PageDescription& page, const std::vector<std::string>& resultUnits,
                     const CalcOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

// The header names the columns "value", "from" and "to", and optionally
// "pressure" and "category" (which override the options row by row).
int BatchConversion(const ConvertOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace fenwold::cli
