#pragma once

namespace tf {

/// Called first in main, before any other thread starts.
/// A large block that is let go goes back to the system at once, whichever thread made it.
void HandLargeBlocksBack();

/// What the program holds in memory now, and the most it has held.
double ResidentMb();
double PeakResidentMb();

}  // namespace tf
