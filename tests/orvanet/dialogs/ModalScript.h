#pragma once
// Runs the dialogs that a dialog under test opens without a window: each DoModal calls the
// scripted step (which may set the nested dialog's members) and returns its answer.
#include <functional>
#include <string>
#include <vector>

#include "CDialog.h"

class ModalScript {
public:
  using Step = std::function<INT_PTR(CDialog&)>;
  ModalScript() {
    m_previous = CDialog::SetModalRunner([this](CDialog& d) -> INT_PTR {
      ++m_runs;
      if (m_steps.empty()) return IDCANCEL;
      Step s = m_steps.front();
      m_steps.erase(m_steps.begin());
      return s(d);
    });
  }
  ~ModalScript() { CDialog::SetModalRunner(m_previous); }
  void Then(Step s) { m_steps.push_back(std::move(s)); }
  // Opens the nested dialog as the window would, then lets step act on it.
  template <class D>
  void ThenOn(std::function<INT_PTR(D&)> step) {
    Then([step](CDialog& d) -> INT_PTR {
      D& dlg = dynamic_cast<D&>(d);
      dlg.OnInitDialog();
      return step(dlg);
    });
  }
  int Runs() const { return m_runs; }
  bool Done() const { return m_steps.empty(); }

private:
  CDialog::ModalRunner m_previous;
  std::vector<Step> m_steps;
  int m_runs = 0;
};
