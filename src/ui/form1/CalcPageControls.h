// Controls of the nine calculation pages, as X(Type, Name) entries: the
// window's members that name what each page made.
#pragma once

#include "form1/AnzPageControls.h"
#include "form1/DrSchlPageControls.h"
#include "form1/DurchPageControls.h"
#include "form1/EvakPageControls.h"
#include "form1/HaltPageControls.h"
#include "form1/KraftPageControls.h"
#include "form1/SVPageControls.h"
#include "form1/SchlPageControls.h"
#include "form1/SchlVertPageControls.h"

#define FENWOLD_CALC_PAGE_CONTROLS(X) \
  FENWOLD_EVAK_PAGE_CONTROLS(X)       \
  FENWOLD_DURCH_PAGE_CONTROLS(X)      \
  FENWOLD_KRAFT_PAGE_CONTROLS(X)      \
  FENWOLD_SV_PAGE_CONTROLS(X)         \
  FENWOLD_SCHL_PAGE_CONTROLS(X)       \
  FENWOLD_ANZ_PAGE_CONTROLS(X)        \
  FENWOLD_HALT_PAGE_CONTROLS(X)       \
  FENWOLD_SCHLVERT_PAGE_CONTROLS(X)   \
  FENWOLD_DRSCHL_PAGE_CONTROLS(X)
