// Controls of the nine calculation pages, as X(Type, Name) entries: the
// window's members that name what each page made.
#pragma once

// Declarations are enough, because the entries stand for pointer members; code that uses a control
// includes its full class. Each entry also works as a lookup: NameCalcPageControls in
// Calculator.cpp turns X(QLineEdit, Ed_EvakInputVol) into Ed_EvakInputVol =
// page->Find<QLineEdit>("Ed_EvakInputVol"). The name must therefore match both the member and the
// object name that the page gave the control, and the type must fit the control that was made.
class QComboBox;
// There is one list per page because each lookup searches a single page. NameCalcPageControls sets
// its page pointer and then expands the list belonging to it, so an entry moved to another page's
// list would be searched for in the wrong place.
class QGroupBox;
// The names are spelled unevenly and cannot be derived from one another: Lab_DurchResHorD stands
// beside Ed_DurchResHorzD, Lab_HaltInputBeschl beside Ed_HaltInputBesch, and GB_DrschlInput beside
// Lab_DrSchlInputVerm. Since they are looked up as text, a spelling can only be changed here
// together with the object name in the page and every use of the member.
class QLineEdit;
class QPushButton;
// Only the hose distribution page has radio buttons among its entries; the pair there selects
// which side the given diameter belongs to.
class QRadioButton;
class QWidget;
// Stands for pictures as well as captions: the Img_ entries, such as info images, load case
// drawings and grips, are labels too.
class TLabel;
// Covers the drawn shapes of the suction force and hose distribution pages. The numbered Shp_Sub
// shapes are missing from the lists on purpose of their form: the window holds them in an array,
// and NameCalcPageControls finds them in a loop by the names Shp_Sub1, Shp_Sub2 and so on.
class TShape;

// Controls of the evacuation time page.
#define FENWOLD_EVAK_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_EvakInput)          \
  X(TLabel, Lab_EvakInputSaugverm)    \
  X(QLineEdit, Ed_EvakInputVerm)      \
  X(QComboBox, CB_EvakInputVerm)      \
  X(TLabel, Lab_EvakInputVol)         \
  X(QLineEdit, Ed_EvakInputVol)       \
  X(QComboBox, CB_EvakInputVol)       \
  X(TLabel, Lab_EvakInputVak)         \
  X(QLineEdit, Ed_EvakInputVak)       \
  X(QComboBox, CB_EvakInputDruck)     \
  X(QGroupBox, GB_EvakResult)         \
  X(TLabel, Lab_EvakResult)           \
  X(QLineEdit, Ed_EvakResult)         \
  X(TLabel, Lab_EvakResSek)

// Controls of the suction cup diameter page.
#define FENWOLD_DURCH_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_DurchInput)          \
  X(TLabel, Lab_DurchInputMasse)       \
  X(QLineEdit, Ed_DurchInputMasse)     \
  X(QComboBox, CB_DurchInputMasse)     \
  X(TLabel, Lab_DurchInputSich)        \
  X(QLineEdit, Ed_DurchInputSich)      \
  X(TLabel, Lab_DurchInputAnz)         \
  X(QLineEdit, Ed_DurchInputAnz)       \
  X(TLabel, Lab_DurchInputStck)        \
  X(TLabel, Lab_DurchInputReib)        \
  X(QLineEdit, Ed_DurchInputReib)      \
  X(TLabel, Lab_DurchInputReibUnit)    \
  X(TLabel, Img_ReibInfoDurch)         \
  X(TLabel, Lab_DurchInputDruck)       \
  X(QLineEdit, Ed_DurchInputDruck)     \
  X(QComboBox, CB_DurchInputDruck)     \
  X(TLabel, Lab_DurchInputBesch)       \
  X(QLineEdit, Ed_DurchInputBesch)     \
  X(QComboBox, CB_DurchInputBesch)     \
  X(QGroupBox, GB_DurchResult)         \
  X(TLabel, Lab_DurchResHorz)          \
  X(TLabel, Lab_DurchResHorD)          \
  X(QLineEdit, Ed_DurchResHorzD)       \
  X(QComboBox, CB_DurchResHorzD)       \
  X(TLabel, Lab_DurchResHorFl)         \
  X(QLineEdit, Ed_DurchResHorzFl)      \
  X(QComboBox, CB_DurchResHorzFl)      \
  X(TLabel, Lab_DurchResVert)          \
  X(TLabel, Lab_DurchResVertD)         \
  X(QLineEdit, Ed_DurchResVertD)       \
  X(QComboBox, CB_DurchResVertD)       \
  X(TLabel, Lab_DurchResVertFl)        \
  X(QLineEdit, Ed_DurchResVertFl)      \
  X(QComboBox, CB_DurchResVertFl)

// Controls of the suction force page.
#define FENWOLD_KRAFT_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_KraftInput)          \
  X(TLabel, Lab_KraftInputFl)          \
  X(QComboBox, CB_KraftInputFl)        \
  X(QLineEdit, Ed_KraftInputFl)        \
  X(QComboBox, CB_KraftInputSize)      \
  X(TLabel, Lab_KraftInputReib)        \
  X(QLineEdit, Ed_KraftInputReib)      \
  X(TLabel, Lab_KraftInputReibUnit)    \
  X(TLabel, Img_ReibInfoKraft)         \
  X(TLabel, Lab_KraftInputDruck)       \
  X(QLineEdit, Ed_KraftInputDruck)     \
  X(QComboBox, CB_KraftInputDruck)     \
  X(QPushButton, Btn_FlaecheBer)       \
  X(TShape, Shp_Rect)                  \
  X(TShape, Shp_Oval)                  \
  X(QGroupBox, GB_KraftResult)         \
  X(TLabel, Lab_KraftRes)              \
  X(TLabel, Lab_KraftResHorz)          \
  X(QLineEdit, Ed_KraftResHorz)        \
  X(QComboBox, CB_KraftRes1)           \
  X(TLabel, Img_KraftResHorz)          \
  X(TLabel, Lab_KraftResVert)          \
  X(QLineEdit, Ed_KraftResVert)        \
  X(QComboBox, CB_KraftRes2)           \
  X(TLabel, Img_KraftResVert)

// Controls of the suction capacity page.
#define FENWOLD_SV_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_SVInput)          \
  X(TLabel, Lab_SVInputEvak)        \
  X(QLineEdit, Ed_SVInputEvak)      \
  X(TLabel, Lab_SVInputSek)         \
  X(TLabel, Lab_SVInputVol)         \
  X(QLineEdit, Ed_SVInputVol)       \
  X(QComboBox, CB_SVInputVol)       \
  X(TLabel, Lab_SVInputVak)         \
  X(QLineEdit, Ed_SVInputVak)       \
  X(QComboBox, CB_SVInputVak)       \
  X(QGroupBox, GB_SVResult)         \
  X(TLabel, Lab_SVResult)           \
  X(QLineEdit, Ed_SVResult)         \
  X(QComboBox, CB_SVResUnit)

// Controls of the vacuum hose diameter page.
#define FENWOLD_SCHL_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_SchlInput)          \
  X(TLabel, Lab_SchlInputLng)         \
  X(QLineEdit, Ed_SchlInputLng)       \
  X(QComboBox, CB_SchlInputLng)       \
  X(TLabel, Lab_SchlInputVerm)        \
  X(QLineEdit, Ed_SchlInputVerm)      \
  X(QComboBox, CB_SchlInputVerm)      \
  X(TLabel, Lab_SchlInputGeschw)      \
  X(QLineEdit, Ed_SchlInputGeschw)    \
  X(TLabel, Lab_SchlInputGeschwUnit)  \
  X(QComboBox, CB_VakErzeuger)        \
  X(QGroupBox, GB_SchlResult)         \
  X(TLabel, Lab_SchlResult)           \
  X(QLineEdit, Ed_SchlResult)         \
  X(QComboBox, CB_SchlResultDurch)

// Controls of the number of suction cups page.
#define FENWOLD_ANZ_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_AnzInput)          \
  X(TLabel, Lab_AnzInputMasse)       \
  X(QLineEdit, Ed_AnzInputMasse)     \
  X(QComboBox, CB_AnzInputMasse)     \
  X(TLabel, Lab_AnzInputSich)        \
  X(QLineEdit, Ed_AnzInputSich)      \
  X(TLabel, Lab_AnzInputSize)        \
  X(QComboBox, CB_AnzInputSizeDFl)   \
  X(QLineEdit, Ed_AnzInputSize)      \
  X(QComboBox, CB_AnzInputSize)      \
  X(TLabel, Lab_AnzInputReib)        \
  X(QLineEdit, Ed_AnzInputReib)      \
  X(TLabel, Lab_AnzInputReibUnit)    \
  X(TLabel, Img_ReibInfoAnz)         \
  X(TLabel, Lab_AnzInputDruck)       \
  X(QLineEdit, Ed_AnzInputDruck)     \
  X(QComboBox, CB_AnzInputDruck)     \
  X(TLabel, Lab_AnzInputBesch)       \
  X(QLineEdit, Ed_AnzInputBesch)     \
  X(QComboBox, CB_AnzInputBesch)     \
  X(QGroupBox, GB_AnzResult)         \
  X(TLabel, Lab_AnzRes)              \
  X(TLabel, Lab_AnzResHorz)          \
  X(QLineEdit, Ed_AnzResHorz)        \
  X(TLabel, Lab_AnzResHorzStck)      \
  X(TLabel, Img_AnzResize1)          \
  X(TLabel, Lab_AnzResVert)          \
  X(QLineEdit, Ed_AnzResVert)        \
  X(TLabel, Lab_AnzResVertStck)      \
  X(TLabel, Img_AnzResize2)

// Controls of the theoretical holding force page.
#define FENWOLD_HALT_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_HaltInput)          \
  X(TLabel, Lab_HaltInputMasse)       \
  X(QLineEdit, Ed_HaltInputMasse)     \
  X(QComboBox, CB_HaltInputMasse)     \
  X(TLabel, Lab_HaltInputBeschl)      \
  X(QLineEdit, Ed_HaltInputBesch)     \
  X(QComboBox, CB_HaltInputBesch)     \
  X(TLabel, Lab_HaltInputReib)        \
  X(QLineEdit, Ed_HaltInputReib)      \
  X(TLabel, Lab_HaltInputReibUnit)    \
  X(TLabel, Img_ReibInfoHalt)         \
  X(TLabel, Lab_HaltInputSich)        \
  X(QLineEdit, Ed_HaltInputSich)      \
  X(QGroupBox, GB_HaltResult)         \
  X(TLabel, Lab_HaltResHorz)          \
  X(TLabel, Img_Lastfall1)            \
  X(TLabel, Lab_HaltRes1)             \
  X(QLineEdit, Ed_HaltRes1)           \
  X(QComboBox, CB_HaltRes1)           \
  X(TLabel, Img_HaltRes1)             \
  X(TLabel, Lab_HaltResHorzVert)      \
  X(TLabel, Img_Lastfall2)            \
  X(TLabel, Lab_HaltRes2)             \
  X(QLineEdit, Ed_HaltRes2)           \
  X(QComboBox, CB_HaltRes2)           \
  X(TLabel, Img_HaltRes2)             \
  X(TLabel, Lab_HaltResVertVert)      \
  X(TLabel, Img_Lastfall3)            \
  X(TLabel, Lab_HaltRes3)             \
  X(QLineEdit, Ed_HaltRes3)           \
  X(QComboBox, CB_HaltRes3)           \
  X(TLabel, Img_HaltRes3)

// Controls of the hose distribution page.
#define FENWOLD_SCHLVERT_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_SchlVertInput)          \
  X(QRadioButton, RB_SchlVertHauptNeben)  \
  X(QRadioButton, RB_SchlVertNebenHaupt)  \
  X(TLabel, Lab_SchlVertInputDurch)       \
  X(QLineEdit, Ed_SchlVertInputDurch)     \
  X(QComboBox, CB_SchlVertInputDurch)     \
  X(TLabel, Lab_SchlVertInputAnz)         \
  X(QLineEdit, Ed_SchlVertInputAnz)       \
  X(TLabel, Lab_SchlVertInputAnzStck)     \
  X(QGroupBox, GB_SchlVertResult)         \
  X(TLabel, Lab_SchlVertResult)           \
  X(QLineEdit, Ed_SchlVertResDurch)       \
  X(QComboBox, CB_SchlVertResDurch)       \
  X(TLabel, Img_SchlVertResize)           \
  X(TShape, Shp_Main)

// Controls of the compressed-air hose page.
#define FENWOLD_DRSCHL_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_DrschlInput)          \
  X(TLabel, Lab_DrSchlInputVerm)        \
  X(QLineEdit, Ed_DrSchlInputVerm)      \
  X(QComboBox, CB_DrSchlInputVerm)      \
  X(TLabel, Lab_DrSchlInputDruckErz)    \
  X(QLineEdit, Ed_DrSchlInputDruckErz)  \
  X(QComboBox, CB_DrSchlInputBar1)      \
  X(TLabel, Lab_DrSchlInputDruckKomp)   \
  X(QLineEdit, Ed_DrSchlInputDruckKomp) \
  X(QComboBox, CB_DrSchlInputBar2)      \
  X(TLabel, Lab_DrSchlInputLng)         \
  X(QLineEdit, Ed_DrSchlInputLng)       \
  X(QComboBox, CB_DrSchlInputLng)       \
  X(QGroupBox, GB_DrschlResult)         \
  X(TLabel, Lab_DrSchlResDurchm)        \
  X(QLineEdit, Ed_DrSchlResDurchm)      \
  X(QComboBox, CB_DrSchlResDurchm)      \
  X(TLabel, Img_DrSchlResize)

// Joins the nine page lists for uses that treat all the controls alike and need no page. The
// entries have no separator between them, so the X passed in must bring its own semicolon. A
// further page needs its list added here and also its own step in NameCalcPageControls, which
// expands the lists one by one. The added grips below stay out of this list: no page makes them,
// and buildCalcPages adds them only after the page controls have been looked up.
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

// The result grips the window adds to the evacuation-time, suction-force,
// suction-capacity and vacuum-hose pages (the other pages bring their own).
#define FENWOLD_ADDED_GRIP_CONTROLS(X) \
  X(TLabel, Img_EvakResize)            \
  X(TLabel, Img_KraftResize1)          \
  X(TLabel, Img_KraftResize2)          \
  X(TLabel, Img_SVResize)              \
  X(TLabel, Img_SchlResize)
