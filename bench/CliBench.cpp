// fenwold-calc's batch: rows per second of the evacuation-time calculation
// and of conversions, CSV in and out through memory streams. Target: at least
// 250,000 calculation rows per second on one core.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "Batch.h"

namespace {

std::string Rows(const std::string& header, const std::string& row, int count)
{
  std::string csv = header + "\r\n";
  for (int i = 0; i < count; ++i) csv += row + "\r\n";
  return csv;
}

// Times one batch of `rows` rows per iteration and reports rows per second.
template <typename Batch>
void TimeRows(benchmark::State& state, const std::string& csv, int rows, Batch batch)
{
  for (auto _ : state) {
    std::istringstream in(csv);
    std::ostringstream out;
    std::ostringstream err;
    benchmark::DoNotOptimize(batch(in, out, err));
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

constexpr int kRows = 10000;

void BatchEvacuationTime(benchmark::State& state)
{
  const fenwold::cli::CalcOptions options;
  const auto& page = fenwold::cli::PageByName("evacuation-time");
  TimeRows(state, Rows("flow[l/min],volume,vacuum[bar]", "100,10l,-0.6", kRows), kRows,
           [&](std::istream& in, std::ostream& out, std::ostream& err) {
             return fenwold::cli::BatchCalculation(page, {}, options, in, out, err);
           });
}
BENCHMARK(BatchEvacuationTime)->Name("BatchEvakRows")->Unit(benchmark::kMillisecond);

void BatchConvert(benchmark::State& state)
{
  const fenwold::cli::ConvertOptions options;
  TimeRows(state, Rows("value,from,to", "1.5,mile,km", kRows), kRows,
           [&](std::istream& in, std::ostream& out, std::ostream& err) {
             return fenwold::cli::BatchConversion(options, in, out, err);
           });
}
BENCHMARK(BatchConvert)->Name("BatchConvertRows")->Unit(benchmark::kMillisecond);

}  // namespace
