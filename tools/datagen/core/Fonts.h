// The game's two type faces, opened once through FreeType for cairo text.
#pragma once

#include <cairo.h>

#include <string>

namespace datagen {

// Opens both faces; returns false (and leaves that face null) when a file
// cannot be read. Call once before any drawing thread starts.
bool setFontPaths(const std::string& display, const std::string& sans);

// The wide display face (titles, big numbers); null if it could not be opened.
cairo_font_face_t* displayFace();
// The plain sans face (small print); null if it could not be opened.
cairo_font_face_t* sansFace();

} // namespace datagen
