// The area calculation window: areas of a rectangular and of an oval suction
// surface from two dimensions. The main window's timer hands the checked area
// over to the suction-force page while this window is open.
#pragma once

#include <QWidget>
#include <string>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class TLabel;

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  // The window is made empty; its controls are built by BuildControls, which
  // the main window calls with its pages not seen at start.
  explicit TForm2(QWidget* parent = nullptr);
  void BuildControls();

  // Client size of the design; each opening takes the main window's size.
  static constexpr int DesignWidth = 544;
  static constexpr int DesignHeight = 368;

  // Decimals of the results, copied from the main window at each opening.
  int FAnzNachkomma = 4;
  // Screen x of the cursor where a drag of the result width started.
  int FXPos = 0;

  QGroupBox* GB_FlaecheInput = nullptr;
  TLabel* Image1 = nullptr;
  TLabel* Image2 = nullptr;
  TLabel* Lab_RechteckL = nullptr;
  TLabel* Lab_RechteckB = nullptr;
  TLabel* Lab_OvalL = nullptr;
  TLabel* Lab_OvalB = nullptr;
  TLabel* Lab_InputLaenge = nullptr;
  QLineEdit* Ed_InputLaenge = nullptr;
  TLabel* Lab_InputLaengemm = nullptr;
  TLabel* Lab_InputBreite = nullptr;
  QLineEdit* Ed_InputBreite = nullptr;
  TLabel* Lab_InputBreitemm = nullptr;

  QGroupBox* GB_FlaecheResult = nullptr;
  TLabel* Lab_FlaecheBetraegt = nullptr;
  TLabel* Lab_WertUebernehmen = nullptr;
  TLabel* Lab_FlaecheRechteck = nullptr;
  QLineEdit* Ed_RechteckRes_mm = nullptr;
  TLabel* Img_RechteckRes_mm = nullptr;
  TLabel* Lab_RechteckRes_mm = nullptr;
  QCheckBox* CB_Rechteck = nullptr;
  TLabel* Lab_FlaecheOval = nullptr;
  QLineEdit* Ed_OvalRes_mm = nullptr;
  TLabel* Img_OvalRes_mm = nullptr;
  TLabel* Lab_OvalRes_mm = nullptr;
  QCheckBox* CB_Oval = nullptr;

  // Caption, headings and labels in a language 1..6 (kept for the build when
  // the controls do not exist yet).
  void retranslate(int language);

  void Ed_InputLaengeChange();
  void CalcArea();
  void MarkAreaInputs(const std::string& code);
  // Each clears the other box; run whenever its box becomes checked.
  void CB_RechteckMouseUp();
  void CB_OvalMouseUp();
  // Drag of either result handle; cursorX in screen pixels.
  void Img_RechteckRes_mmMouseDown(int cursorX);
  void Img_RechteckRes_mmMouseMove(Qt::MouseButtons buttons, int cursorX);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The length takes the focus, its text selected, whenever the window opens.
  void showEvent(QShowEvent* event) override;
  // Esc closes the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildInputBox();
  void buildResultBox();
  void connectControls();

  int m_language = 1;
  // Start of the current result-width drag.
  int m_dragWidth = 0;
  int m_dragGripLeft = 0;
  int m_dragUnitLeft = 0;
};
