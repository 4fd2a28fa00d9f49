// Controls of the main window's frame: header band, page control, footer.
#pragma once

class QLabel;
class QStackedWidget;
class QWidget;
class TLabel;
class TShape;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_HEADER_CONTROLS(X) \
  X(TLabel, Lab_Optionen)          \
  X(TLabel, Lab_Info)              \
  X(TLabel, Img_Background)        \
  X(TLabel, Img_Logo)              \
  X(TLabel, Lab_EinheitenRechner)  \
  X(TLabel, Lab_Vakuumrechner)     \
  X(TShape, Shp_Headline)          \
  X(TShape, Shp_BackgroundLine)    \
  X(QStackedWidget, PageControl1)  \
  X(QWidget, TS_Einheit)           \
  X(QWidget, TS_Calculator)        \
  X(QWidget, TS_Disclaimer)        \
  X(QWidget, TS_Options)           \
  X(TShape, Shp_Bottomline)        \
  X(TLabel, Lab_wwwfenwold)
