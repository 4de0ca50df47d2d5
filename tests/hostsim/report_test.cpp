// How tarvos-sim prints what the module asked of the window system.
#include <gtest/gtest.h>

#include <sstream>

#include "hostsim/Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowSystem.h"

namespace {

TEST(Report, AForegroundRequestNamesTheFormOrElseTheHandle) {
  // Reset on both sides so other tests' forms and handles don't affect this output; a named form
  // prints its name, while the application's handle prints as a number.
  plat::ResetWindowSystem();
  plat::TOwned<plat::TForm> form = plat::CreateForm<plat::TForm>(nullptr);
  form->SetName(u"frmPlgAutoImport");
  std::ostringstream out;
  sim::PrintForegroundRequest(out, form->Handle());
  sim::PrintForegroundRequest(out, plat::Application().Handle());
  EXPECT_EQ(out.str(), "  foreground: frmPlgAutoImport\n  foreground: handle " +
                           std::to_string(plat::Application().Handle()) + "\n");
  form.reset();
  plat::ResetWindowSystem();
}

}  // namespace
