// The platform's root class: anything a list may hold as an object.
#pragma once

namespace plat {

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;
};

}  // namespace plat
