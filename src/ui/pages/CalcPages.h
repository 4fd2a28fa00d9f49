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

// The friction row's "µ" narrowed to `unitWidth`, the info picture that
// opens the friction window beside it.
TLabel* FrictionInfo(const pagerows::Row& frictionRow, const char* imageName, int unitWidth);

class DurchPage : public CalcPage {
 public:
  DurchPage(PageHost& host, QWidget* parent);
  // The four result boxes follow the one the user changed.
  void LinkedResultUnitChange(QComboBox* changed) override;

 protected:
  void BuildAfterInputRows() override;
  void BuildBeforeResultRows() override;
  void RetranslateExtras() override;

 private:
  std::array<TLabel*, 2> m_headings{};
};

// A page whose cup size is given as a diameter or an area, with a heading
// above its results (suction force, number of cups).
class CupSizePage : public CalcPage {
 public:
  struct Parts {
    const char* choice;         // the diameter-or-area choice
    const char* frictionImage;  // the friction row's info picture
    int frictionUnitWidth;
    const char* heading;  // the heading above the results
    QRect headingRect;
    bool boldHeading;
    const char* headingKey;
  };
  // The suction-force or the number-of-cups page.
  CupSizePage(calc::PageId id, PageHost& host, QWidget* parent);
  QComboBox* SizeChoiceBox() const override { return m_choice; }

 protected:
  void BuildAfterInputRows() override;
  void BuildBeforeResultRows() override;
  void RetranslateExtras() override;

 private:
  const Parts m_parts;
  QComboBox* m_choice = nullptr;
  TLabel* m_heading = nullptr;
};

class KraftPage : public CupSizePage {
 public:
  KraftPage(PageHost& host, QWidget* parent);

 protected:
  void BuildAfterInputRows() override;
  void BuildAfterResultRows() override;
  void RetranslateExtras() override;

 private:
  QPushButton* m_areaButton = nullptr;
};

class AnzPage : public CupSizePage {
 public:
  AnzPage(PageHost& host, QWidget* parent);

 protected:
  void BuildAfterResultRows() override;
};

class SchlPage : public CalcPage {
 public:
  SchlPage(PageHost& host, QWidget* parent);

 protected:
  void BuildAfterInputRows() override;
  void RetranslateExtras() override;
  void ShowOutcome(const calc::PageOutcome& outcome) override;

 private:
  QComboBox* m_generator = nullptr;
};

class HaltPage : public CalcPage {
 public:
  HaltPage(PageHost& host, QWidget* parent);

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
  SchlVertPage(PageHost& host, QWidget* parent);
  // Circles and captions of the checked direction.
  void ShowDirection();
  // A click that checked a direction button: the circles, the captions and a new calculation.
  void DirectionChanged();

 protected:
  void BuildBeforeInputRows() override;
  void BuildBeforeResultRows() override;
  void BuildAfterResultRows() override;
  void RetranslateExtras() override;
  void PrepareTexts(calc::PageTexts& texts) const override;

 private:
  fenwold::SchlVertDirection Direction() const;

  QRadioButton* m_mainToBranch = nullptr;
  QRadioButton* m_branchToMain = nullptr;
  TShape* m_main = nullptr;
  std::array<TShape*, 6> m_branches{};
};

class DrSchlPage : public CalcPage {
 public:
  DrSchlPage(PageHost& host, QWidget* parent);

 protected:
  void BuildAfterResultRows() override;
};

}  // namespace pages
