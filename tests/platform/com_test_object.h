// An object for the COM conformance tests that reports its own destruction,
// so that a test can see when the last reference went away.
#pragma once

#include <cstdint>

#include "platform/com/ComObject.h"
#include "platform/com/Guid.h"

struct ITestCounter : IUnknown {
  static constexpr GUID IID = plat::MakeGuid("{6D0B1E52-3C4A-4F7E-9A51-0C2E7B9D4F10}");

  virtual HRESULT Next(int32_t* value) = 0;
};

class TestCounter final : public plat::ComObject<ITestCounter> {
public:
  explicit TestCounter(bool* destroyed = nullptr) : destroyed_(destroyed) {}
  ~TestCounter() override {
    if (destroyed_) *destroyed_ = true;
  }

  HRESULT Next(int32_t* value) override {
    if (!value) return E_POINTER;
    *value = ++value_;
    return S_OK;
  }

private:
  bool* destroyed_;
  int32_t value_ = 0;
};
