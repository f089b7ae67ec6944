// The captions of the program's message boxes, which every layer may show or hand back.
#pragma once

// The caption of an input or method error.
inline constexpr const char* error_caption = "Error!";
// The program's own caption, for messages that are not about one input.
inline constexpr const char* program_caption = "Quadrivex";
