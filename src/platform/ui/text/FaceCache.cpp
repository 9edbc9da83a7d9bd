/*
 * Opens font files for two libraries: HarfBuzz measures and shapes text, FreeType looks up
 * characters and draws glyphs. LoadFace comes first, and the face it returns must be checked for
 * null before it goes to the other functions. Faces stay in one process-wide store until exit, so
 * their pointers remain valid while the program runs. The size is state of the shared face, so the
 * functions that depend on it set it before use.
 */
#include "platform/ui/text/FaceCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace engine::text {

// One font face opened twice, once per library. The destructor copes with a half-built object,
// which is what Open drops when a later step fails.
struct LoadedFace {
    std::string name;
    FT_Face ftFace = nullptr;
    hb_font_t* hbFont = nullptr;
    int ftPixelSize = 0; // the size FreeType is set to
    bool renderFailureLogged = false;

    LoadedFace() = default;
    LoadedFace(const LoadedFace&) = delete;
    LoadedFace& operator=(const LoadedFace&) = delete;
    ~LoadedFace() {
        if (hbFont != nullptr) hb_font_destroy(hbFont);
        if (ftFace != nullptr) FT_Done_Face(ftFace);
    }
};

namespace {

// The FreeType library and every face loaded from it; faces go before the library.
class FaceStore {
public:
    FaceStore() {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            Log::Error("FreeType could not start: no text can be drawn");
        }
    }
    FaceStore(const FaceStore&) = delete;
    FaceStore& operator=(const FaceStore&) = delete;
    // FT_Done_FreeType also destroys faces that are still open, which would leave LoadedFace's
    // destructor with dangling handles if it ran later.
    ~FaceStore() {
        hb_buffer_destroy(buffer);
        faces_.clear();
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }

    // A failed load is stored as null too, so a broken font is tried and logged once. The key
    // omits the name: fonts with the same file and index share one face, which keeps the name it
    // was first loaded with.
    LoadedFace* Load(const Font& font) {
        const auto key = std::make_pair(font.file, font.faceIndex);
        if (const auto it = faces_.find(key); it != faces_.end()) return it->second.get();
        std::unique_ptr<LoadedFace> face = Open(font);
        LoadedFace* loaded = face.get();
        faces_.emplace(key, std::move(face));
        return loaded;
    }

    hb_buffer_t* const buffer = hb_buffer_create(); // reused: shaping is single-threaded

private:
    std::unique_ptr<LoadedFace> Open(const Font& font) const {
        const std::string where = "\"" + font.file + "\" (face " + std::to_string(font.faceIndex) + ")";
        if (library_ == nullptr) return nullptr;
        auto face = std::make_unique<LoadedFace>();
        face->name = font.name.empty() ? font.file : font.name;
        if (FT_New_Face(library_, font.file.c_str(), font.faceIndex, &face->ftFace) != 0) {
            face->ftFace = nullptr;
            Log::Error("the font " + where + " could not be loaded: its labels stay empty");
            return nullptr;
        }
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(font.file.c_str());
        if (blob == nullptr) {
            Log::Error("the font " + where + " could not be read for shaping: its labels stay empty");
            return nullptr;
        }
        hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(font.faceIndex));
        // The HarfBuzz face holds its own reference to the blob, and the font to the face, so the
        // local ones are dropped at once.
        hb_blob_destroy(blob);
        face->hbFont = hb_font_create(hbFace);
        hb_face_destroy(hbFace);
        return face;
    }

    FT_Library library_ = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<LoadedFace>> faces_;
};

FaceStore& Store() {
    static FaceStore store;
    return store;
}

constexpr float kFixed = 64.0f; // 26.6 fixed point

// Makes HarfBuzz answer in 1/64 pixel. At 20 pixels the scale is 1280, so an advance of half an em
// comes back as 640 and reads as 10 pixels. FreeType's size is separate and set in Rasterize.
void SetSize(LoadedFace& face, int pixelSize) {
    hb_font_set_scale(face.hbFont, pixelSize * 64, pixelSize * 64);
}

} // namespace

LoadedFace* LoadFace(const Font& font) { return Store().Load(font); }

// FreeType returns index 0 for a character the font lacks.
bool HasGlyph(LoadedFace& face, char32_t character) { return FT_Get_Char_Index(face.ftFace, character) != 0; }

FaceMetrics Metrics(LoadedFace& face, int pixelSize) {
    SetSize(face, pixelSize);
    hb_font_extents_t extents{};
    hb_font_get_h_extents(face.hbFont, &extents);
    return FaceMetrics{static_cast<float>(extents.ascender) / kFixed, static_cast<float>(extents.descender) / kFixed,
                       static_cast<float>(extents.line_gap) / kFixed};
}

// Appends to out without clearing it. Clusters are indices into the whole of text, not counted
// from the start of the range, and right-to-left glyphs too come out in left-to-right drawing
// order.
void Shape(LoadedFace& face, int pixelSize, const std::u32string_view text, std::size_t from, std::size_t count,
           std::uint32_t script, bool rightToLeft, std::vector<ShapedGlyph>& out) {
    SetSize(face, pixelSize);
    hb_buffer_t* const buffer = Store().buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text goes in along with the range to shape, so letters at its edges can take their
    // joined forms from their neighbours.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(from), static_cast<int>(count));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, static_cast<hb_script_t>(script));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.hbFont, buffer, nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &length);
    // After shaping, codepoint holds a glyph index in the font, no longer a character.
    for (unsigned i = 0; i < length; ++i)
        out.push_back(ShapedGlyph{infos[i].codepoint, infos[i].cluster,
                                  static_cast<float>(positions[i].x_advance) / kFixed,
                                  static_cast<float>(positions[i].x_offset) / kFixed,
                                  static_cast<float>(positions[i].y_offset) / kFixed});
}

bool Rasterize(LoadedFace& face, int pixelSize, std::uint32_t glyph, GlyphBitmap& out) {
    if (face.ftPixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(face.ftFace, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            if (!face.renderFailureLogged) Log::Error("the font \"" + face.name + "\" cannot be drawn at that size");
            face.renderFailureLogged = true;
            return false;
        }
        // Recorded after success, so a refused size is tried again on the next call while the log
        // stays quiet.
        face.ftPixelSize = pixelSize;
    }
    if (FT_Load_Glyph(face.ftFace, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face.ftFace->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        if (!face.renderFailureLogged) Log::Error("a glyph of the font \"" + face.name + "\" could not be drawn");
        face.renderFailureLogged = true;
        return false;
    }
    const FT_GlyphSlot slot = face.ftFace->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // A glyph with no ink, such as a space, leaves this empty and still counts as success.
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    for (int row = 0; row < out.height; ++row) {
        // Rows lie pitch bytes apart, which can exceed the width, while out is packed without
        // gaps. The copy is needed because the next glyph loaded reuses the slot.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < out.width; ++column)
            out.pixels[static_cast<std::size_t>(row * out.width + column)] = source[column];
    }
    return true;
}

} // namespace engine::text
