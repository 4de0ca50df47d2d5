// The transactions that the module opens and closes with statements of their
// own ("BEGIN TRAN" sent alone, later "COMMIT" or "ROLLBACK"), so that a call
// that leaves one open is seen. A batch that begins its transaction and also
// commits or rolls it back closes it on every path of its own and leaves the
// count as it was.
#pragma once

#include "platform/core/String.h"

namespace sim {

class SimTransactions {
public:
  // True for a statement that only begins, commits or rolls back a
  // transaction: the host answers it itself, with no rows.
  static bool IsControl(const plat::String& sql);

  // Follows a statement that the database carried out.
  void Track(const plat::String& sql);
  int Open() const { return open_; }
  void Reset() { open_ = 0; }

private:
  int open_ = 0;
};

}  // namespace sim
