// Controls of the info page.
#pragma once

class TLabel;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_INFO_PAGE_CONTROLS(X) \
  X(TLabel, Img_Disclaimer)           \
  X(TLabel, Lab_DisclaimHead)         \
  X(TLabel, Lab_DisclaimTxt)          \
  X(TLabel, Label1)                   \
  X(TLabel, Label2)                   \
  X(TLabel, Label3)
