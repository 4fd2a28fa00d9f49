// The main window's side windows: the area window, which docks beside the
// main window, follows it and hands its area over to the suction-force input
// (Timer_WertForm2), and the friction window beside the clicked info picture.
//
// The window owns one SideWindows and keeps its prescribed names reachable
// (TForm1::Timer_WertForm2, FForm2Docked, FLastPos, PlaceForm2(), …). It
// reaches the window only through SideWindowsHost.
#pragma once

#include <QPoint>
#include <vector>

#include "layout/Docking.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;
class TForm2;
class TLabel;
namespace pages {
class CalcPage;
}

// What the side windows need of the main window.
class SideWindowsHost {
 public:
  virtual QWidget& Window() const = 0;
  // The two side windows; none while they do not exist.
  virtual TForm2* AreaWindow() const = 0;
  virtual QWidget* FrictionWindow() const = 0;
  // The sizing frame's width, the gap between docked windows.
  virtual int FrameBorder() const = 0;
  virtual int Decimals() const = 0;
  virtual bool LatePagesBuilt() const = 0;
  // The calculation page shown; none while the calculator is not shown or
  // its pages are not built.
  virtual const pages::CalcPage* ShownCalcPage() const = 0;
  // The suction-force page's area button, its cup size unit box and field.
  virtual QPushButton* AreaButton() const = 0;
  virtual QComboBox* CupSizeUnitBox() const = 0;
  virtual QLineEdit* CupSizeField() const = 0;
  // The four info pictures that show the friction window.
  virtual std::vector<TLabel*> FrictionPictures() const = 0;

 protected:
  ~SideWindowsHost() = default;
};

class SideWindows {
 public:
  explicit SideWindows(SideWindowsHost& host) : m_host(host) {}

  // ---- State ---------------------------------------------------------------
  // Copies the checked area into the suction-force input while the area
  // window is open; its "Tag" property is 1 then, else 0.
  QTimer* Timer_WertForm2 = nullptr;
  // The area window followed the main window's last move.
  bool FForm2Docked = false;
  // The side the area window was last placed on.
  int FLastPos = 1;

  // Creates the timer and, once the pages exist, ties the area button and the
  // friction pictures to the side windows; called once all three windows exist.
  void connectSideWindows();
  // The pages' part of it, once they are built (at once when they are).
  void connectPageSideWindows();
  void Btn_FlaecheBerClick();
  void Timer_WertForm2Timer();
  // The unit captions of the area window follow the cup size unit box.
  void ShowAreaWindowUnits();

  // ---- Docking (SideWindowsDocking.cpp) -----------------------------------------
  void PlaceForm2();
  bool IsForm2Docked();
  // Where PlaceForm2 puts the area window, shown or not.
  fenwold::DockPlace Form2Place() const;
  // Keeps a docked area window beside the main window, however the platform
  // reports the main window's move.
  void MainWindowMoved();

  // Shows the friction window beside the clicked info picture, or hides it.
  void Img_ReibInfoAnzClick(QWidget* sender);

 private:
  SideWindowsHost& m_host;
  bool m_connected = false;
  QPoint m_lastMainFrame;  // where the main window's frame stood at its last move or docking
};
