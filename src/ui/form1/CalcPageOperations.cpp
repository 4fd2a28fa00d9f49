// The window's named operations of the nine calculation pages: each asks its
// page (pages/), which holds the rows and runs the calculation.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "CalcUnit.h"
#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "pages/CalcPages.h"

using fenwold::calc::PageId;

namespace {

// Forwards the window's named operations to the calculation page that a PageId selects, so that
// callers can keep using the window's names while rows and results stay with the page. A typed
// edit ends in InputChanged(), a requested calculation in Recalculate(), a result code in
// MarkInputs() and a language change in Retranslate(). Operations that only one kind of page
// offers first go through As, which turns the general page into its own type. The two
// diameter-or-area choices are the exception: they stay in the window and go to
// DiameterOrAreaChange(). No state is kept here.
template <typename Page>
Page& As(pages::CalcPage& page)
{
  // The cast is not checked at run time: the type must be the one built for the id, as DurchPage
  // is for PageId::Durch. A wrong pair compiles and is undefined behaviour.
  return static_cast<Page&>(page);
}

}  // namespace

// clang-format off
void TForm1::retranslateEvak() { CalcPageOf(PageId::Evak).Retranslate(); }
// Named after one field, but InputChanged() is not told which field changed; the same holds for
// the input handlers of the other pages.
void TForm1::Ed_EvakInputVermChange() { CalcPageOf(PageId::Evak).InputChanged(); }
void TForm1::CalcEvak() { CalcPageOf(PageId::Evak).Recalculate(); }
void TForm1::MarkEvakInputs(const std::string& code) { CalcPageOf(PageId::Evak).MarkInputs(code); }

void TForm1::retranslateDurch() { CalcPageOf(PageId::Durch).Retranslate(); }
void TForm1::Ed_DurchInputMasseChange() { CalcPageOf(PageId::Durch).InputChanged(); }
void TForm1::CalcDurch() { CalcPageOf(PageId::Durch).Recalculate(); }
void TForm1::MarkDurchInputs(const std::string& code) { CalcPageOf(PageId::Durch).MarkInputs(code); }
// The changed box is passed along because the other linked boxes follow it.
void TForm1::DurchResultUnitChange(QComboBox* changed) { As<pages::DurchPage>(CalcPageOf(PageId::Durch)).LinkedResultUnitChange(changed); }

void TForm1::retranslateKraft() { CalcPageOf(PageId::Kraft).Retranslate(); }
void TForm1::Ed_KraftInputFlChange() { CalcPageOf(PageId::Kraft).InputChanged(); }
void TForm1::CalcKraft() { CalcPageOf(PageId::Kraft).Recalculate(); }
void TForm1::MarkKraftInputs(const std::string& code) { CalcPageOf(PageId::Kraft).MarkInputs(code); }
// Order matters: the diameter-or-area choice, then the size's unit box, then its field. Both boxes
// have the same type, so swapping them would compile and rewrite the units of the wrong one.
void TForm1::CB_KraftInputFlChange() { DiameterOrAreaChange(CB_KraftInputFl, CB_KraftInputSize, Ed_KraftInputFl); }

void TForm1::retranslateSV() { CalcPageOf(PageId::SV).Retranslate(); }
void TForm1::Ed_SVInputEvakChange() { CalcPageOf(PageId::SV).InputChanged(); }
void TForm1::CalcSV() { CalcPageOf(PageId::SV).Recalculate(); }
void TForm1::MarkSVInputs(const std::string& code) { CalcPageOf(PageId::SV).MarkInputs(code); }

void TForm1::retranslateSchl() { CalcPageOf(PageId::Schl).Retranslate(); }
void TForm1::Ed_SchlInputLngChange() { CalcPageOf(PageId::Schl).InputChanged(); }
void TForm1::CalcSchl() { CalcPageOf(PageId::Schl).Recalculate(); }
void TForm1::MarkSchlInputs(const std::string& code) { CalcPageOf(PageId::Schl).MarkInputs(code); }

void TForm1::retranslateAnz() { CalcPageOf(PageId::Anz).Retranslate(); }
void TForm1::Ed_AnzInputMasseChange() { CalcPageOf(PageId::Anz).InputChanged(); }
void TForm1::CalcAnz() { CalcPageOf(PageId::Anz).Recalculate(); }
void TForm1::MarkAnzInputs(const std::string& code) { CalcPageOf(PageId::Anz).MarkInputs(code); }
// The choice is the box ending in DFl; CB_AnzInputSize holds the units that get replaced.
void TForm1::CB_AnzInputSizeDFlChange() { DiameterOrAreaChange(CB_AnzInputSizeDFl, CB_AnzInputSize, Ed_AnzInputSize); }

void TForm1::retranslateHalt() { CalcPageOf(PageId::Halt).Retranslate(); }
void TForm1::Ed_HaltInputMasseChange() { CalcPageOf(PageId::Halt).InputChanged(); }
void TForm1::CalcHalt() { CalcPageOf(PageId::Halt).Recalculate(); }
void TForm1::MarkHaltInputs(const std::string& code) { CalcPageOf(PageId::Halt).MarkInputs(code); }

void TForm1::retranslateSchlVert() { CalcPageOf(PageId::SchlVert).Retranslate(); }
void TForm1::Ed_SchlVertInputDurchChange() { CalcPageOf(PageId::SchlVert).InputChanged(); }
void TForm1::CalcSchlVert() { CalcPageOf(PageId::SchlVert).Recalculate(); }
void TForm1::MarkSchlVertInputs(const std::string& code) { CalcPageOf(PageId::SchlVert).MarkInputs(code); }
void TForm1::ShowSchlVertDirection() { As<pages::SchlVertPage>(CalcPageOf(PageId::SchlVert)).ShowDirection(); }
// clang-format on

// The given diameter keeps its number: it is now read as the other side's.
// clang-format off
void TForm1::RB_SchlVertHauptNebenClick() { As<pages::SchlVertPage>(CalcPageOf(PageId::SchlVert)).DirectionChanged(); }
// Both direction buttons make the same call without an argument, so the page has to find out for
// itself which direction now applies.
void TForm1::RB_SchlVertNebenHauptClick() { As<pages::SchlVertPage>(CalcPageOf(PageId::SchlVert)).DirectionChanged(); }
// clang-format on

// clang-format off
void TForm1::retranslateDrSchl() { CalcPageOf(PageId::DrSchl).Retranslate(); }
// This page has four input handlers under separate names, all with the same effect.
void TForm1::Ed_DrSchlInputVermChange() { CalcPageOf(PageId::DrSchl).InputChanged(); }
void TForm1::Ed_DrSchlInputDruckErzChange() { CalcPageOf(PageId::DrSchl).InputChanged(); }
void TForm1::Ed_DrSchlInputDruckKompChange() { CalcPageOf(PageId::DrSchl).InputChanged(); }
void TForm1::Ed_DrSchlInputLngChange() { CalcPageOf(PageId::DrSchl).InputChanged(); }
void TForm1::CalcDrSchl() { CalcPageOf(PageId::DrSchl).Recalculate(); }
void TForm1::MarkDrSchlInputs(const std::string& code) { CalcPageOf(PageId::DrSchl).MarkInputs(code); }
// clang-format on
