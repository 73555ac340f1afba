#pragma once
// The game's entry: parses the command line, boots the world and runs the frame loop.
// Returns the process exit code.
int RunApp(int argc, char** argv);
