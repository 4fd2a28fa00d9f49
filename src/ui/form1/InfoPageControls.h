// Controls of the info page.
#pragma once

class TLabel;

struct InfoPageControls {
  TLabel* Img_Disclaimer = nullptr;
  TLabel* Lab_DisclaimHead = nullptr;
  TLabel* Lab_DisclaimTxt = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
};
