// Opens the display and sans faces with FreeType and wraps them for cairo.
#include "core/Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace datagen {

namespace {

FT_Library library = nullptr;
cairo_font_face_t* display = nullptr;
cairo_font_face_t* sans = nullptr;
const cairo_user_data_key_t FACE_KEY{};

void
releaseFace(void* face)
{
    FT_Done_Face(static_cast<FT_Face>(face));
}

cairo_font_face_t*
openFace(const std::string& path)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        return nullptr;
    }
    cairo_font_face_t* result = cairo_ft_font_face_create_for_ft_face(face, 0);
    // The FreeType face must outlive every cairo font made from it.
    if (cairo_font_face_set_user_data(result, &FACE_KEY, face, releaseFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(result);
        FT_Done_Face(face);
        return nullptr;
    }
    return result;
}

} // namespace

bool
setFontPaths(const std::string& displayPath, const std::string& sansPath)
{
    if (library == nullptr && FT_Init_FreeType(&library) != 0) {
        return false;
    }
    display = openFace(displayPath);
    sans = openFace(sansPath);
    return display != nullptr && sans != nullptr;
}

cairo_font_face_t*
displayFace()
{
    return display;
}

cairo_font_face_t*
sansFace()
{
    return sans;
}

} // namespace datagen
