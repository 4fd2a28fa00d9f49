// Controls of the main window's frame: header band, page control, footer.
#pragma once

class QLabel;
class QStackedWidget;
class QWidget;
class TLabel;
class TShape;

struct HeaderControls {
  TLabel* Lab_Optionen = nullptr;
  TLabel* Lab_Info = nullptr;
  TLabel* Img_Background = nullptr;
  TLabel* Img_Logo = nullptr;
  TLabel* Lab_EinheitenRechner = nullptr;
  TLabel* Lab_Vakuumrechner = nullptr;
  TShape* Shp_Headline = nullptr;
  TShape* Shp_BackgroundLine = nullptr;
  QStackedWidget* PageControl1 = nullptr;
  QWidget* TS_Einheit = nullptr;
  QWidget* TS_Calculator = nullptr;
  QWidget* TS_Disclaimer = nullptr;
  QWidget* TS_Options = nullptr;
  TShape* Shp_Bottomline = nullptr;
  TLabel* Lab_wwwfenwold = nullptr;
};
