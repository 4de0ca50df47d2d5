// Whether the installation runs unattended: asked by the last install
// command, or by the host's command line. The installer's windows then
// confirm themselves.
#pragma once

namespace plg {

// The install command of this call asks for an unattended run.
void NastavTichouInstalaci(bool ticha);

// -XX or /XX as the start of a parameter of the host's command line.
bool JeTichyParametr();
bool JeTichyRezim();

// Tests only.
void ResetTichyRezim();

}  // namespace plg
