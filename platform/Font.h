#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

// A font as the game asks for it: the height is the character cell (ascent
// plus descent), not the em size.
struct FontRequest {
    std::string face;
    int cellHeight = 12;
    int weight = 400;  // 400 regular, 700 bold
    bool italic = false;
    bool operator==(const FontRequest&) const = default;
};

struct FontMetrics {
    int cellHeight = 0;
    int externalLeading = 0;
    int averageCharWidth = 0;
    int ascent = 0;  // baseline from the top of the cell
    int LineHeight() const { return cellHeight + externalLeading; }
};

// A face's own ascent and descent at an em size, in fractional pixels.
struct FaceExtent {
    double ascent = 0;
    double descent = 0;
};

struct TextExtent {
    int width = 0;
    int height = 0;
};

// One rasterised character: runs of covered pixels relative to the pen
// position at the top of the cell.
struct GlyphRun {
    int16_t dy = 0;
    int16_t dx = 0;
    uint16_t length = 0;
    uint32_t coverageOffset = 0;
};

struct Glyph {
    int advance = 0;
    int cellHeight = 0;
    std::vector<GlyphRun> runs;
    std::vector<uint8_t> coverage;
    // The same runs split for fast drawing onto a white cell: those inside
    // the glyph's own advance box, and those that reach outside it.
    std::vector<GlyphRun> boxRuns;
    std::vector<GlyphRun> overhang;
};

// A font with its metrics and a cache of its 256 characters. Text is drawn
// character by character with whole-pixel advances and no kerning, so every
// width the layout measures is exactly the width that is drawn.
class Font {
public:
    static std::shared_ptr<const Font> Get(const FontRequest& request);
    // The installed face that "HELV" and "MS Sans Serif" stand for.
    static QString SansSerifFamily();
    // The request's face and style (its cell height is not looked at) at an
    // em of emPixels.
    static FaceExtent MeasureFace(const FontRequest& request, int emPixels);

    const FontRequest& Request() const { return request_; }
    const FontMetrics& Metrics() const { return metrics_; }
    int Advance(unsigned char byte) const {
        const int advance = advances_[byte];
        return advance >= 0 ? advance : MeasureAdvance(byte);
    }
    const Glyph& GlyphFor(unsigned char byte) const {
        const std::unique_ptr<Glyph>& slot = glyphs_[byte];
        return slot ? *slot : BuildGlyph(byte);
    }
    const QFont& QtFont() const { return qfont_; }

    // Tabs move to the next multiple of tabDistance counted from the start of
    // the text; the height is always the cell height.
    TextExtent MeasureTabbed(std::string_view text, int tabDistance) const;

    explicit Font(const FontRequest& request);

private:
    const Glyph& BuildGlyph(unsigned char byte) const;
    int MeasureAdvance(unsigned char byte) const;

    FontRequest request_;
    QRawFont face_;
    QFont qfont_;
    FontMetrics metrics_;
    mutable std::array<int, 256> advances_{};  // -1 until measured
    mutable std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

int NextTabStop(int pen, int tabDistance);

// The glyphs set one after another from the pen, on its baseline, at the
// face's own advances.
QGlyphRun SetGlyphs(const QRawFont& face, const QList<quint32>& glyphs, QPointF pen,
                    QRawFont::LayoutFlags flags = QRawFont::SeparateAdvances);

}  // namespace ink
