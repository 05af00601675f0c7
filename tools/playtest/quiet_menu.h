#pragma once

namespace tf {

class Driver;

/// Writes a save in which every stage below `stage` is won, the zones of those stages are claimed and the menu's
/// lessons are over.
void ReachStage(int stage, int starsEach = 1);

/// Opens the menu and closes the boards that open by themselves.
void StartInQuietMenu(Driver& game);

}  // namespace tf
