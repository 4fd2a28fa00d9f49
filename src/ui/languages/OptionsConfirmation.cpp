// What OK and Cancel of the options page apply.
#include "languages/OptionsConfirmation.h"

#include <QComboBox>
#include <QPushButton>

#include "form1/OptionsPage.h"
#include "options/LanguageChoice.h"

void OptionsConfirmation::Attach(OptionsPage& page)
{
  // Must be set before OK can be clicked, because that handler reads the decimals box through it.
  m_page = &page;
  QObject::connect(page.Btn_OptionsOK, &QPushButton::clicked, page.Btn_OptionsOK, [this] { Btn_OptionsOKClick(); });
  QObject::connect(page.Btn_Abbruch, &QPushButton::clicked, page.Btn_Abbruch, [this] { Btn_AbbruchClick(); });
}

void OptionsConfirmation::Btn_OptionsOKClick()
{
  const QComboBox* decimals = m_page->CB_Nachkomma;
  // No selection and text that is no number both give 0, which the next line takes as "keep the
  // present decimals"; "3" gives 3 and is applied.
  const int n = decimals->currentIndex() >= 0 ? decimals->currentText().toInt() : 0;
  if (n > 0) m_host.SetDecimals(n);
  if (m_choice.FOptSprache != m_host.Language()) m_host.ApplyLanguage(m_choice.FOptSprache);
  m_host.ApplyDefaultUnitSystem();
  m_host.CarryUnitSystemChoiceToCalculator();
  m_host.CloseOptionsPage();
}

void OptionsConfirmation::Btn_AbbruchClick()
{
  m_host.CloseOptionsPage();
}
