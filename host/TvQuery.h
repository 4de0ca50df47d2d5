// The plug-in side's view of a host query result: ordinary calls that return
// values and throw the host's text on failure.
#pragma once

#include "host/TarvosIntf.h"
#include "platform/com/ComPtr.h"
#include "platform/core/String.h"
#include "platform/core/Variant.h"

namespace plg {

class TvQuery {
public:
  TvQuery() = default;
  explicit TvQuery(plat::ComPtr<ITvQuery> query) : query_(std::move(query)) {}

  explicit operator bool() const { return static_cast<bool>(query_); }
  ITvQuery* Get() const { return query_.Get(); }

  plat::Variant GetValue(int index) const;
  plat::Variant GetValueByName(const plat::String& name) const;
  bool Eof() const;
  void Next() const;
  void First() const;
  int RecordCount() const;
  bool HasField(const plat::String& name) const;

private:
  ITvQuery* Checked() const;

  plat::ComPtr<ITvQuery> query_;
};

}  // namespace plg
