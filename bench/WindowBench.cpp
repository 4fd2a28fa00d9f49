// The windows on a person's critical path: start-up, one keystroke per
// calculation page, the unit-system switch, the language switch, the unit
// converter's rebuild and the settings file, each beside a floor measured in
// the same process: a plain window of the same weight created and shown.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "CalcUnit.h"
#include "Platform.h"
#include "form1/CalculatorTexts.h"

namespace {

// A plain window with as many line edits and list boxes as a busy page.
void FloorWindow(benchmark::State& state)
{
  for (auto _ : state) {
    QWidget window;
    for (int i = 0; i < 40; ++i) {
      auto* field = new QLineEdit(&window);
      field->setGeometry(10, 10 + i * 5, 80, 22);
      auto* box = new QComboBox(&window);
      box->addItems({QStringLiteral("mm"), QStringLiteral("in"), QStringLiteral("m"), QStringLiteral("ft")});
      box->setGeometry(100, 10 + i * 5, 80, 22);
    }
    window.resize(594, 391);
    window.show();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(FloorWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writes a settings file with the given number of favourites through a first
// run of the windows, so the reader meets a file the program itself wrote.
void PrepareSettings(const QString& path, int favourites)
{
  platform::SetSettingsPathOverride(path);
  CreateForms();
  Form1->show();
  QCoreApplication::processEvents();
  for (int i = 0; i < favourites; ++i)
    Form1->FFavoriten.append(QStringLiteral("2;%1;%2").arg(1 + i % 19).arg(1 + (i / 19) % 19));
  Form1->close();
  DestroyForms();
}

// Start-up from CreateForms() to the end of Timer_INITimer, with the pages
// built after the first show.
void StartUp(benchmark::State& state)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("FenwoldCalculator.ini"));
  if (state.range(0) > 0) PrepareSettings(path, static_cast<int>(state.range(0)));
  platform::SetSettingsPathOverride(path);
  for (auto _ : state) {
    CreateForms();
    Form1->show();
    if (Form1->Timer_INI->isActive()) {
      Form1->Timer_INI->stop();
      Form1->Timer_INITimer();
    }
    QCoreApplication::processEvents();
    // The whole start-up: the pages built after the first paint included.
    Form1->EnsureLatePages();
    state.PauseTiming();
    DestroyForms();  // without closing: the file stays as it was
    state.ResumeTiming();
  }
  platform::SetSettingsPathOverride(QString());
}
BENCHMARK(StartUp)->Arg(0)->Arg(200)->ArgName("favourites")->Unit(benchmark::kMillisecond)->UseRealTime();

// A started main window in calculator mode, for the handler benchmarks.
class Started {
 public:
  Started()
  {
    platform::SetSettingsPathOverride(m_dir.filePath(QStringLiteral("bench.ini")));
    CreateForms();
    Form1->show();
    QCoreApplication::processEvents();
    Form1->EnsureLatePages();
  }
  ~Started()
  {
    DestroyForms();
    platform::SetSettingsPathOverride(QString());
  }

 private:
  QTemporaryDir m_dir;
};

// One keystroke: a field's text set, its calculation run, results written.
void Keystroke(benchmark::State& state, const char* fieldName)
{
  Started started;
  auto* field = Form1->findChild<QLineEdit*>(QString::fromLatin1(fieldName));
  if (!field) {
    state.SkipWithError("field not found");
    return;
  }
  const QString texts[2] = {QStringLiteral("12,5"), QStringLiteral("12,75")};
  int i = 0;
  for (auto _ : state) field->setText(texts[++i % 2]);
}
BENCHMARK_CAPTURE(Keystroke, Evak, "Ed_EvakInputVerm")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(Keystroke, Durch, "Ed_DurchInputMasse")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(Keystroke, Kraft, "Ed_KraftInputFl")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(Keystroke, SV, "Ed_SVInputEvak")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(Keystroke, Schl, "Ed_SchlInputLng")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(Keystroke, Anz, "Ed_AnzInputMasse")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(Keystroke, Halt, "Ed_HaltInputMasse")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(Keystroke, SchlVert, "Ed_SchlVertInputDurch")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(Keystroke, DrSchl, "Ed_DrSchlInputVerm")->Unit(benchmark::kMicrosecond)->UseRealTime();

// SwitchUnitSystem both ways (one iteration is one switch) with the nine
// recalculations.
void SwitchUnitSystem(benchmark::State& state)
{
  Started started;
  bool imperial = false;
  for (auto _ : state) {
    imperial = !imperial;
    (imperial ? Form1->RB_CalcImperial : Form1->RB_CalcMetric)->setChecked(true);
  }
}
BENCHMARK(SwitchUnitSystem)->Unit(benchmark::kMillisecond)->UseRealTime();

// ApplyLanguage from German to French (the way back is not timed).
void ApplyLanguageGermanToFrench(benchmark::State& state)
{
  Started started;
  for (auto _ : state) {
    state.PauseTiming();
    Form1->FSprache = 1;
    Form1->ApplyLanguage();
    Form1->FSprache = 5;
    state.ResumeTiming();
    Form1->ApplyLanguage();
  }
}
BENCHMARK(ApplyLanguageGermanToFrench)->Unit(benchmark::kMillisecond)->UseRealTime();

void FillFavourites(int count)
{
  Form1->FFavoriten.clear();
  for (int i = 0; i < count; ++i)
    Form1->FFavoriten.append(QStringLiteral("%1;%2;%3").arg(2 + i % 3).arg(1 + i % 7).arg(1 + (i / 7) % 7));
}

void RefillUnitConverter(benchmark::State& state)
{
  Started started;
  FillFavourites(1000);
  Form1->AktCBEintraegeD.Einheit = "Favoriten";
  for (auto _ : state) Form1->RefillUnitConverter();
}
BENCHMARK(RefillUnitConverter)->Unit(benchmark::kMillisecond)->UseRealTime();

void WriteAndReadSettings(benchmark::State& state, bool read)
{
  Started started;
  FillFavourites(1000);
  Form1->WriteSettings();
  for (auto _ : state) {
    if (read) {
      state.PauseTiming();
      Form1->FFavoriten.clear();
      state.ResumeTiming();
      Form1->ReadSettings();
      state.PauseTiming();
      Form1->Timer_INI->stop();
      state.ResumeTiming();
    } else {
      Form1->WriteSettings();
    }
  }
}
BENCHMARK_CAPTURE(WriteAndReadSettings, WriteSettings, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WriteAndReadSettings, ReadSettings, true)->Unit(benchmark::kMillisecond)->UseRealTime();

// The calculation sheet of a page written as a PDF file: the holding-force
// page, with its three load-case drawings.
void SaveSheetPdf(benchmark::State& state)
{
  Started started;
  Form1->ShowVacuumCalculator();
  Form1->CB_BerArten->setCurrentIndex(Form1->CB_BerArten->findText(calctext::CalcTypeName(7, Form1->FSprache)));
  Form1->CB_BerArtenChange();
  Form1->Ed_HaltInputMasse->setText(QStringLiteral("10"));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
  for (auto _ : state)
    if (!Form1->SaveSheetPdf(path)) state.SkipWithError("not written");
}
BENCHMARK(SaveSheetPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
