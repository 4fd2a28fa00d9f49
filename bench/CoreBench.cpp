// Time per call of the number rules and of one calculation of each kind,
// from typed texts to result texts, as a keystroke runs them. Targets: under
// 1 µs per number-rule call, under 5 µs per calculation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "numbers/NumberRules.h"
#include "vacuum/PageDescriptions.h"

namespace {

using namespace fenwold;

constexpr std::int32_t kDecimals = 4;

void TextToFloat_(benchmark::State& state)
{
  const std::string text = " -1234,5678 ";
  for (auto _ : state) benchmark::DoNotOptimize(TextToFloat(text));
}
BENCHMARK(TextToFloat_)->Name("TextToFloat");

void RoundDecimals_(benchmark::State& state)
{
  double x = 2.675;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(RoundDecimals(kDecimals, x));
  }
}
BENCHMARK(RoundDecimals_)->Name("RoundDecimals");

void NumberToText_(benchmark::State& state)
{
  double x = 1.0 / 3.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(NumberToText(x));
  }
}
BENCHMARK(NumberToText_)->Name("NumberToText");

// One calculation per page, its worked example as the page holds it: each
// input's text followed by its unit box's text, then the result boxes' texts.
struct CalcCase {
  const char* name;
  calc::PageId page;
  std::vector<std::string> texts;
};

const CalcCase kCalcCases[] = {
    {"CalcEvak", calc::PageId::Evak, {"100", "l/min", "10", "l", "-0,6", "bar"}},
    {"CalcDurch", calc::PageId::Durch, {"10", "kg", "2", "1", "0,5", "-0,6", "bar", "1", "m/s²", "mm"}},
    {"CalcKraft", calc::PageId::Kraft, {"50", "mm", "0,5", "-0,6", "bar", "N", "lbf"}},
    {"CalcSV", calc::PageId::SV, {"2", "10", "l", "-0,6", "bar", "m³/h"}},
    {"CalcSchl", calc::PageId::Schl, {"2", "m", "100", "l/min", "10", "mm"}},
    {"CalcAnz", calc::PageId::Anz, {"10", "kg", "2", "50", "mm", "0,5", "-0,6", "bar", "1", "m/s²"}},
    {"CalcHalt", calc::PageId::Halt, {"10", "kg", "1", "m/s²", "0,5", "2", "N", "N", "lbf"}},
    {"CalcSchlVert", calc::PageId::SchlVert, {"10", "mm", "4", "mm"}},
    {"CalcDrSchl", calc::PageId::DrSchl, {"100", "l/min", "4,5", "bar", "6", "bar", "5", "m", "mm"}},
};

calc::PageTexts TextsOf(const CalcCase& c)
{
  calc::PageTexts texts;
  const calc::PageDescription& page = calc::Page(c.page);
  std::size_t next = 0;
  for (std::size_t i = 0; i < page.inputs.size(); ++i) {
    texts.inputText[i] = c.texts.at(next++);
    if (!page.inputs[i].unitBox.empty()) texts.inputUnit[i] = c.texts.at(next++);
  }
  for (std::size_t i = 0; i < page.results.size() && next < c.texts.size(); ++i)
    if (!page.results[i].unitBox.empty()) texts.resultUnit[i] = c.texts.at(next++);
  return texts;
}

// Runs the page's calculation once per iteration; a run that shows no result
// would time the wrong path, so it is reported as an error.
const bool kCalcBenchmarks = [] {
  for (const CalcCase& c : kCalcCases)
    benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) {
      const calc::PageTexts texts = TextsOf(c);
      if (calc::RunPage(c.page, texts, kDecimals).results[0].text == "---")
        state.SkipWithError("the inputs give no result");
      for (auto _ : state) benchmark::DoNotOptimize(calc::RunPage(c.page, texts, kDecimals));
    });
  return true;
}();

}  // namespace
