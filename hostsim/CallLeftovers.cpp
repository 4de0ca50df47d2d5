#include "hostsim/CallLeftovers.h"

#include "platform/ui/Form.h"

namespace sim {

// Collects one text for the count of open transactions and one for each form still on the screen.
// It then resets the transaction tracker, so the next call starts with none open.
std::vector<std::string> CallLeftovers(SimHost& host) {
  std::vector<std::string> leftovers;
  SimTransactions& transactions = host.Database.Transactions();
  if (transactions.Open() > 0)
    leftovers.push_back("the call left " + std::to_string(transactions.Open()) + " transaction(s) open");
  transactions.Reset();
  const plat::TScreen& screen = plat::Screen();
  for (int i = 0; i < screen.FormCount(); ++i) {
    // Hidden forms count as left behind too; the text marks which ones are hidden.
    const plat::TCustomForm& form = *screen.Forms(i);
    leftovers.push_back("the call left the window " + plat::ToUtf8(form.Name()) + " \"" +
                        plat::ToUtf8(form.Caption()) + "\"" + (form.Visible() ? " open" : " (hidden)"));
  }
  return leftovers;
}

}  // namespace sim
