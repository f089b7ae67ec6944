// The program on Qt's offscreen platform for the benchmarks that run its real windows: one
// application object for the whole bench, made by the first benchmark that needs it, and the
// program's resources and window classes registered once.
#pragma once

void start_offscreen_program();
