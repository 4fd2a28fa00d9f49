// The windows need a QApplication for the whole run; run headless with
// QT_QPA_PLATFORM=offscreen (scripts/bench.sh sets it).
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
