#include "hostsim/SimTransactions.h"

#include <iterator>
#include <regex>

#include "platform/core/SysUtils.h"

namespace sim {

namespace {

const std::regex kControl(
    R"(^\s*(IF\s+@@TRANCOUNT\s*(>|<>)\s*0\s+)?(BEGIN\s+TRAN(SACTION)?|COMMIT(\s+TRAN(SACTION)?)?|ROLLBACK(\s+TRAN(SACTION)?)?)\s*;?\s*$)",
    std::regex::icase);
const std::regex kBegin(R"(\bBEGIN\s+TRAN(SACTION)?\b)", std::regex::icase);
const std::regex kCommit(R"(\bCOMMIT\b)", std::regex::icase);
const std::regex kRollback(R"(\bROLLBACK\b)", std::regex::icase);

// Every pattern above needs one of these words; most statements hold none,
// and a plain search spares them the slow patterns (large catalogue queries
// run thousands of statements).
bool NamesTransaction(const plat::String& sql) {
  const plat::String upper = plat::UpperCase(sql);
  return upper.find(u"BEGIN") != plat::String::npos || upper.find(u"COMMIT") != plat::String::npos ||
         upper.find(u"ROLLBACK") != plat::String::npos;
}

}  // namespace

bool SimTransactions::IsControl(const plat::String& sql) {
  return NamesTransaction(sql) && std::regex_match(plat::ToUtf8(sql), kControl);
}

void SimTransactions::Track(const plat::String& sql) {
  if (!NamesTransaction(sql)) return;
  const std::string text = plat::ToUtf8(sql);
  const auto begins = std::distance(std::sregex_iterator(text.begin(), text.end(), kBegin), std::sregex_iterator());
  const bool rollback = std::regex_search(text, kRollback);
  const bool commit = std::regex_search(text, kCommit);
  if (begins > 0) {
    if (!rollback && !commit) open_ += static_cast<int>(begins);
  } else if (rollback) {
    open_ = 0;  // a rollback ends every level of nesting
  } else if (commit && open_ > 0) {
    --open_;
  }
}

}  // namespace sim
