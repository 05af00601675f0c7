#pragma once

namespace tf {

/// Saves what the run earned, by the rules of its mode, and opens the board that shows it.
/// Only GamePlay_Controller::EndGame calls it.
void EndRun(bool victory);

}  // namespace tf
