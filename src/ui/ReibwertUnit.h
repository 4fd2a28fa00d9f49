// The friction coefficient window: a scale of typical friction coefficients
// between suction cup and workpiece. It has no logic of its own; the info
// pictures of the calculator pages show and hide it.
#pragma once

#include <QWidget>

class TLabel;

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);

  static constexpr int ClientWidth = 327;
  static constexpr int ClientHeight = 191;

  TLabel* Img_Scale = nullptr;
  TLabel* Lab_1 = nullptr;
  TLabel* Lab_Grip1 = nullptr;
  TLabel* Lab_Grip07 = nullptr;
  TLabel* Lab_Grip05 = nullptr;
  TLabel* Lab_Grip02 = nullptr;
  TLabel* Lab_Grip01 = nullptr;
  TLabel* Lab_0 = nullptr;
  TLabel* Lab_Grip0 = nullptr;

  // Caption and the six texts in a language 1..6.
  void retranslate(int language);

 protected:
  // Esc closes the window, as its close button does.
  void keyPressEvent(QKeyEvent* event) override;
};
