#include "platform/Font.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/TextCodec.h"

namespace ink {
namespace {

bool IsSansAlias(std::string_view face) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    const std::string f = lower(face);
    return f == "helv" || f == "ms sans serif" || f.empty();
}

QFont MakeQtFont(const QString& family, int pixelSize, const FontRequest& request) {
    QFont f(family);
    f.setPixelSize(std::max(1, pixelSize));
    f.setWeight(request.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(request.italic);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// An open face of the family and style, at whatever size was opened first.
QRawFont SizingFace(const QString& family, const FontRequest& request, int pixelSize) {
    static std::mutex mutex;
    static std::map<std::tuple<QString, bool, bool>, QRawFont> faces;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto key = std::make_tuple(family, request.weight >= 600, request.italic);
    auto found = faces.find(key);
    if (found == faces.end()) {
        found =
            faces.emplace(key, QRawFont::fromFont(MakeQtFont(family, pixelSize, request))).first;
    }
    return found->second;
}

}  // namespace

QString Font::SansSerifFamily() {
    static const QString family = [] {
        // The face ships with the program, so a page breaks into the same rows
        // on every machine, whatever sans-serif faces the system has.
        QString bundled;
        for (const char* file :
             {":/fonts/InkwardenSans-Regular.ttf", ":/fonts/InkwardenSans-Bold.ttf",
              ":/fonts/InkwardenSans-Italic.ttf", ":/fonts/InkwardenSans-BoldItalic.ttf"}) {
            // Stored uncompressed, the face is read where the program's image
            // holds it, not from a copy on the heap.
            const QResource resource(QString::fromLatin1(file));
            const QByteArray data =
                resource.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                              static_cast<qsizetype>(resource.size()))
                    : resource.uncompressedData();
            const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
            const QStringList names = QFontDatabase::applicationFontFamilies(id);
            if (bundled.isEmpty() && !names.isEmpty()) {
                bundled = names.front();
            }
        }
        if (!bundled.isEmpty()) {
            return bundled;
        }
        const QStringList families = QFontDatabase::families();
        for (const char* wanted : {"Liberation Sans", "Arimo", "DejaVu Sans"}) {
            if (families.contains(QString::fromLatin1(wanted))) {
                return QString::fromLatin1(wanted);
            }
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

namespace {

QString FamilyFor(const FontRequest& request) {
    return IsSansAlias(request.face) ? Font::SansSerifFamily()
                                     : QString::fromStdString(request.face);
}

}  // namespace

FaceExtent Font::MeasureFace(const FontRequest& request, int emPixels) {
    const int em = std::clamp(emPixels, 1, 500);
    QRawFont sized = SizingFace(FamilyFor(request), request, em);
    sized.setPixelSize(em);
    return {sized.ascent(), sized.descent()};
}

Font::Font(const FontRequest& request) : request_(request) {
    const QString family = FamilyFor(request);
    const int cell = std::clamp(request.cellHeight, 1, 500);
    // Qt sizes fonts by em; pick the largest em whose ascent plus descent
    // still fits the requested cell.
    // The sizes are tried on copies of one open face of this family and
    // style: opening each size as a font of its own asks the system's font
    // configuration anew every time, the slowest step of a start. A face
    // first opened here is opened at about the size a sans-serif face ends
    // at, so that the font made below can share it.
    QRawFont sized = SizingFace(family, request, std::max(1, cell * 9 / 10));
    int pixel = cell;
    while (pixel > 1) {
        sized.setPixelSize(pixel);
        if (qRound(sized.ascent()) + qRound(sized.descent()) <= cell) {
            break;
        }
        --pixel;
    }
    sized.setPixelSize(pixel);
    // Pages measure and draw through this copy; the font of its own is opened
    // only when a widget shows text in it.
    face_ = sized;
    qfont_ = MakeQtFont(family, pixel, request);
    metrics_.cellHeight = cell;
    metrics_.externalLeading = std::max(0, qRound(face_.leading()));
    metrics_.averageCharWidth = std::max(1, qRound(face_.averageCharWidth()));
    // Spare pixels of the cell go above the ascent, as internal leading does.
    metrics_.ascent = cell - std::min(cell, qRound(face_.descent()));
    // Advances are measured as text first needs them: most fonts only ever
    // show a few dozen of their characters.
    advances_.fill(-1);
}

int Font::MeasureAdvance(unsigned char byte) const {
    int advance = 0;
    const QChar ch(Cp1252ToUnicode(byte));
    if (byte >= 0x20 && ch.category() != QChar::Mark_NonSpacing) {
        const QList<quint32> glyphs = face_.glyphIndexesForString(QString(ch));
        const QList<QPointF> advances = face_.advancesForGlyphIndexes(glyphs);
        for (const QPointF& a : advances) {
            advance += qRound(a.x());
        }
    }
    advances_[byte] = std::max(0, advance);
    return advances_[byte];
}

std::shared_ptr<const Font> Font::Get(const FontRequest& request) {
    static std::mutex mutex;
    static std::vector<std::shared_ptr<const Font>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& f : cache) {
        if (f->Request() == request) {
            return f;
        }
    }
    auto font = std::make_shared<const Font>(request);
    cache.push_back(font);
    return font;
}

const Glyph& Font::BuildGlyph(unsigned char byte) const {
    std::unique_ptr<Glyph>& slot = glyphs_[byte];
    auto glyph = std::make_unique<Glyph>();
    glyph->advance = Advance(byte);
    if (byte >= 0x20 && byte != 0x7F) {
        const int cell = metrics_.cellHeight;
        const int pad = cell;  // room for overhangs of italics and wide letters
        QImage img(glyph->advance + 2 * pad, cell, QImage::Format_Grayscale8);
        img.fill(0);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setPen(Qt::white);
            const QString text(QChar(Cp1252ToUnicode(byte)));
            p.drawGlyphRun(QPointF(0, 0), SetGlyphs(face_, face_.glyphIndexesForString(text),
                                                    QPointF(pad, metrics_.ascent)));
        }
        glyph->cellHeight = cell;
        for (int y = 0; y < img.height(); ++y) {
            const uchar* row = img.constScanLine(y);
            int x = 0;
            while (x < img.width()) {
                if (row[x] == 0) {
                    ++x;
                    continue;
                }
                GlyphRun run;
                run.dy = static_cast<int16_t>(y);
                run.dx = static_cast<int16_t>(x - pad);
                run.coverageOffset = static_cast<uint32_t>(glyph->coverage.size());
                while (x < img.width() && row[x] != 0) {
                    glyph->coverage.push_back(row[x]);
                    ++x;
                }
                run.length = static_cast<uint16_t>(glyph->coverage.size() - run.coverageOffset);
                glyph->runs.push_back(run);
                // Split at the edges of the advance box.
                const int begin = run.dx;
                const int end = run.dx + run.length;
                for (auto [from, to, inside] :
                     {std::tuple{begin, std::min(end, 0), false},
                      std::tuple{std::max(begin, 0), std::min(end, glyph->advance), true},
                      std::tuple{std::max(begin, glyph->advance), end, false}}) {
                    if (from >= to) {
                        continue;
                    }
                    GlyphRun part = run;
                    part.dx = static_cast<int16_t>(from);
                    part.length = static_cast<uint16_t>(to - from);
                    part.coverageOffset = run.coverageOffset + static_cast<uint32_t>(from - begin);
                    (inside ? glyph->boxRuns : glyph->overhang).push_back(part);
                }
            }
        }
    }
    slot = std::move(glyph);
    return *slot;
}

QGlyphRun SetGlyphs(const QRawFont& face, const QList<quint32>& glyphs, QPointF pen,
                    QRawFont::LayoutFlags flags) {
    QList<QPointF> positions;
    for (const QPointF& advance : face.advancesForGlyphIndexes(glyphs, flags)) {
        positions.append(pen);
        pen.rx() += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

int NextTabStop(int pen, int tabDistance) {
    if (tabDistance <= 0) {
        return pen;
    }
    return (pen / tabDistance + 1) * tabDistance;
}

TextExtent Font::MeasureTabbed(std::string_view text, int tabDistance) const {
    const int tab = tabDistance > 0 ? tabDistance : 8 * metrics_.averageCharWidth;
    int pen = 0;
    for (unsigned char c : text) {
        if (c == '\t') {
            pen = NextTabStop(pen, tab);
        } else {
            pen += Advance(c);
        }
    }
    return {pen, metrics_.cellHeight};
}

}  // namespace ink
