// Numbers that go to SQL or come from typed codes use a decimal point whatever
// the user's regional settings say. The platform's number routines read the
// process-wide settings, so they are switched for the length of one job.
#pragma once

namespace plg {

// Decimal point and thousands comma while the object lives; the former
// separators come back when it goes, also when an exception unwinds.
class TTeckovyFormat {
public:
  TTeckovyFormat();
  ~TTeckovyFormat();
  TTeckovyFormat(const TTeckovyFormat&) = delete;
  TTeckovyFormat& operator=(const TTeckovyFormat&) = delete;

private:
  char16_t FDesetinny;
  char16_t FTisicovy;
};

}  // namespace plg
