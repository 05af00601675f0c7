#pragma once

namespace tf {

/// Makes the services that last as long as the game. It runs once, between the start scene's wake and its start.
void RunStartUpHooks();

}  // namespace tf
