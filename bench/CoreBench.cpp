// Time per call of the number rules and of one calculation of each kind,
// from typed texts to result texts, as a keystroke runs them. Targets: under
// 1 µs per number-rule call, under 5 µs per calculation.
#include <benchmark/benchmark.h>

#include <string>

#include "numbers/NumberRules.h"
#include "vacuum/CalcAnz.h"
#include "vacuum/CalcDrSchl.h"
#include "vacuum/CalcDurch.h"
#include "vacuum/CalcEvak.h"
#include "vacuum/CalcHalt.h"
#include "vacuum/CalcKraft.h"
#include "vacuum/CalcSV.h"
#include "vacuum/CalcSchl.h"
#include "vacuum/CalcSchlVert.h"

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

// Runs one calculation per iteration; a run that shows no result would time
// the wrong path, so it is reported as an error.
template <typename Calc>
void runCalc(benchmark::State& state, Calc calc)
{
  if (calc() == "---") state.SkipWithError("the inputs give no result");
  for (auto _ : state) benchmark::DoNotOptimize(calc());
}

void CalcEvak_(benchmark::State& state)
{
  const EvakInputs in{"100", "l/min", "10", "l", "-0,6", "bar"};
  runCalc(state, [&] { return CalcEvak(in, kDecimals).Ed_EvakResult.text; });
}
BENCHMARK(CalcEvak_)->Name("CalcEvak");

void CalcDurch_(benchmark::State& state)
{
  const DurchInputs in{"10", "kg", "2", "1", "0,5", "-0,6", "bar", "1", "m/s²", "mm"};
  runCalc(state, [&] { return CalcDurch(in, kDecimals).Ed_DurchResHorzD.text; });
}
BENCHMARK(CalcDurch_)->Name("CalcDurch");

void CalcKraft_(benchmark::State& state)
{
  const KraftInputs in{"50", "mm", "0,5", "-0,6", "bar", "N", "lbf"};
  runCalc(state, [&] { return CalcKraft(in, kDecimals).Ed_KraftResHorz.text; });
}
BENCHMARK(CalcKraft_)->Name("CalcKraft");

void CalcSV_(benchmark::State& state)
{
  const SVInputs in{"2", "10", "l", "-0,6", "bar", "m³/h"};
  runCalc(state, [&] { return CalcSV(in, kDecimals).Ed_SVResult.text; });
}
BENCHMARK(CalcSV_)->Name("CalcSV");

void CalcSchl_(benchmark::State& state)
{
  const SchlInputs in{"2", "m", "100", "l/min", "10", "mm"};
  runCalc(state, [&] { return CalcSchl(in, kDecimals).Ed_SchlResult.text; });
}
BENCHMARK(CalcSchl_)->Name("CalcSchl");

void CalcAnz_(benchmark::State& state)
{
  const AnzInputs in{"10", "kg", "2", "50", "mm", "0,5", "-0,6", "bar", "1", "m/s²"};
  runCalc(state, [&] { return CalcAnz(in).Ed_AnzResHorz.text; });
}
BENCHMARK(CalcAnz_)->Name("CalcAnz");

void CalcHalt_(benchmark::State& state)
{
  const HaltInputs in{"10", "kg", "1", "m/s²", "0,5", "2", "N", "N", "lbf"};
  runCalc(state, [&] { return CalcHalt(in, kDecimals).Ed_HaltRes1.text; });
}
BENCHMARK(CalcHalt_)->Name("CalcHalt");

void CalcSchlVert_(benchmark::State& state)
{
  const SchlVertInputs in{"10", "mm", "4", "mm", SchlVertDirection::MainToBranch};
  runCalc(state, [&] { return CalcSchlVert(in, kDecimals).Ed_SchlVertResDurch.text; });
}
BENCHMARK(CalcSchlVert_)->Name("CalcSchlVert");

void CalcDrSchl_(benchmark::State& state)
{
  const DrSchlInputs in{"100", "l/min", "4,5", "bar", "6", "bar", "5", "m", "mm"};
  runCalc(state, [&] { return CalcDrSchl(in).Ed_DrSchlResDurchm.text; });
}
BENCHMARK(CalcDrSchl_)->Name("CalcDrSchl");

}  // namespace
