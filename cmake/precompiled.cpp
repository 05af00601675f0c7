// Gives the precompiled header something to be built for.
