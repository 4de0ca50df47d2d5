// Tests only: puts every process-wide object of the module and the platform
// back as it was at load, so that tests run in any order in one process.
#pragma once

namespace plg {

void ResetStavuProcesu();

}  // namespace plg
