// The calculation pages that show more than their rows. The evacuation-time
// and suction-capacity pages are plain CalcPages.
#pragma once

#include <array>

#include "pages/CalcPage.h"

class QPushButton;
class QRadioButton;
class TLabel;
class TShape;

namespace pages {

// Parts several pages share.
// The friction row's "µ" narrowed to `unitWidth`, the info picture that
// opens the friction window beside it.
TLabel* FrictionInfo(const pagerows::Row& frictionRow, const char* imageName, int unitWidth);
// The diameter-or-area choice between the size label of grid line `line` and
// its field ("Ø" first, the word for area second).
QComboBox* SizeChoice(QGroupBox* box, const pagerows::Grid& grid, const pagerows::Row& sizeRow, int line,
                      const char* name);
// The choice's second entry in a language; the chosen entry stays.
void RetranslateSizeChoice(QComboBox* choice, int language);
// A heading above the results.
TLabel* ResultHeading(QGroupBox* box, const char* name, const QRect& geometry, bool bold);

class DurchPage : public CalcPage {
 public:
  DurchPage(TForm1& form, QWidget* parent);
  // The four result boxes follow the one the user changed.
  void LinkedResultUnitChange(QComboBox* changed) override;

 protected:
  void BuildAfterInputRows() override;
  void BuildBeforeResultRows() override;
  void RetranslateExtras() override;

 private:
  std::array<TLabel*, 2> m_headings{};
};

class KraftPage : public CalcPage {
 public:
  KraftPage(TForm1& form, QWidget* parent);
  QComboBox* SizeChoiceBox() const { return m_choice; }

 protected:
  void BuildAfterInputRows() override;
  void BuildBeforeResultRows() override;
  void BuildAfterResultRows() override;
  void RetranslateExtras() override;

 private:
  QComboBox* m_choice = nullptr;
  TLabel* m_heading = nullptr;
  QPushButton* m_areaButton = nullptr;
};

class SchlPage : public CalcPage {
 public:
  SchlPage(TForm1& form, QWidget* parent);

 protected:
  void BuildAfterInputRows() override;
  void RetranslateExtras() override;
  void ShowOutcome(const calc::PageOutcome& outcome) override;

 private:
  QComboBox* m_generator = nullptr;
};

class AnzPage : public CalcPage {
 public:
  AnzPage(TForm1& form, QWidget* parent);
  QComboBox* SizeChoiceBox() const { return m_choice; }

 protected:
  void BuildAfterInputRows() override;
  void BuildBeforeResultRows() override;
  void BuildAfterResultRows() override;
  void RetranslateExtras() override;

 private:
  QComboBox* m_choice = nullptr;
  TLabel* m_heading = nullptr;
};

class HaltPage : public CalcPage {
 public:
  HaltPage(TForm1& form, QWidget* parent);

 protected:
  void BuildAfterInputRows() override;
  void BuildBeforeResultRows() override;
  void BuildAfterResultRows() override;
  void RetranslateExtras() override;

 private:
  std::array<TLabel*, 3> m_caseCaptions{};
};

class SchlVertPage : public CalcPage {
 public:
  SchlVertPage(TForm1& form, QWidget* parent);
  // Circles and captions of the checked direction.
  void ShowDirection();

 protected:
  void BuildBeforeInputRows() override;
  void BuildBeforeResultRows() override;
  void BuildAfterResultRows() override;
  void RetranslateExtras() override;
  void PrepareTexts(calc::PageTexts& texts) const override;

 private:
  QRadioButton* m_mainToBranch = nullptr;
  QRadioButton* m_branchToMain = nullptr;
  TShape* m_main = nullptr;
  std::array<TShape*, 6> m_branches{};
};

class DrSchlPage : public CalcPage {
 public:
  DrSchlPage(TForm1& form, QWidget* parent);

 protected:
  void BuildAfterResultRows() override;
};

}  // namespace pages
