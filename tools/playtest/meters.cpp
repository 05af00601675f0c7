/*
 * Reads this process's present and peak resident memory from Linux's status file.
 */
#include "playtest/meters.h"

#include <fstream>
#include <string>
#include <string_view>

namespace tf {
namespace {

double StatusMb(std::string_view label) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != label) continue;
  // Stays 0 if the label is not found.
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace

double ResidentMb() { return StatusMb("VmRSS:"); }

double PeakResidentMb() { return StatusMb("VmHWM:"); }

}  // namespace tf
