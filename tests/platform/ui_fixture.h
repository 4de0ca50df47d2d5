// Shared by the window toolkit's tests: a clean window system around each test
// and a short way to put named controls on a form.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/WindowSystem.h"

namespace plat {

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override { ResetWindowSystem(); }
  void TearDown() override { ResetWindowSystem(); }

  // A control owned by the parent's form, placed on the parent.
  template <class T>
  static T* Add(TWinControl& parent, StringView name) {
    TCustomForm* form = GetParentForm(parent);
    auto* control = new T(form != nullptr ? static_cast<TComponent*>(form) : &parent);
    control->SetName(name);
    control->SetParent(&parent);
    return control;
  }

  // Records what the handlers saw, in order.
  std::vector<std::string> log_;
  void Log(StringView entry) { log_.push_back(ToUtf8(entry)); }
};

}  // namespace plat
