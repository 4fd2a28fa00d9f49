// OK and Cancel of the options page. OK takes the page's decimals, applies
// the pending language when it differs from the window's, applies the page's
// default unit system and carries it to the calculator, and closes the page;
// Cancel only closes it, the pending choices left unapplied.
//
// The window owns one OptionsConfirmation and keeps its prescribed names
// reachable (TForm1::Btn_OptionsOKClick(), TForm1::Btn_AbbruchClick()). It
// reaches the window only through OptionsConfirmationHost.
#pragma once

class LanguageChoice;
class OptionsPage;

// What OK and Cancel need of the window.
class OptionsConfirmationHost {
 public:
  virtual int Language() const = 0;
  // Makes a language the window's and puts it onto every control.
  virtual void ApplyLanguage(int language) = 0;
  virtual void SetDecimals(int decimals) = 0;
  virtual void ApplyDefaultUnitSystem() = 0;
  virtual void CarryUnitSystemChoiceToCalculator() = 0;
  virtual void CloseOptionsPage() = 0;

 protected:
  ~OptionsConfirmationHost() = default;
};

class OptionsConfirmation {
 public:
  OptionsConfirmation(OptionsConfirmationHost& host, const LanguageChoice& choice) : m_host(host), m_choice(choice) {}

  // Takes the page once it is built and ties its OK and Cancel buttons.
  void Attach(OptionsPage& page);

  void Btn_OptionsOKClick();
  void Btn_AbbruchClick();

 private:
  OptionsConfirmationHost& m_host;
  const LanguageChoice& m_choice;
  OptionsPage* m_page = nullptr;
};
