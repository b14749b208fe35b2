/*
 * Reads the text source of a page into a name, a title and a list of blocks with styled runs.
 * ParsePageSource takes the header lines first, then walks the body: Classify tells what a line
 * begins, the lines of a paragraph are gathered in Chars, which can give the source position of
 * each character, and PageParser::Runs cuts them into runs, handing the content of each pair of
 * braces to Braced. Reading goes on after a problem is reported, and the page is withheld only at
 * the end.
 */
#include "tools/content/PageSource.h"

#include <cctype>

#include "hypertext/PageModel.h"
#include "tools/content/StorySource.h"
#include "tools/content/TextHelpers.h"

namespace ink::content {
namespace {

using text::Chars;
using text::Collapse;
using text::IsBlank;
using text::IsComment;
using text::IsEmptyLine;
using text::Key;
using text::Trim;

// Blanks in front of an indented paragraph ("> ").
constexpr const char* kQuoteLead = "      ";
constexpr const char* kBullet = "\x95";

struct StyleName {
    const char* key;
    int32_t type;
};

constexpr StyleName kStyles[] = {
    {"text", kText},
    {"plain", kText},
    {"bold", kBold},
    {"smallbold", kSmallBold},
    {"boldred", kBoldRed},
    {"redbold", kBoldRed},
    {"italic", kItalic},
    {"small", kSmall},
    {"small2", kSmall2},
    {"red", kRed},
    {"heading", kHeading},
    {"largeheading", kLargeHeading},
    {"mediumheading", kMediumHeading},
};

// Gap lines: {half space}, {small half space}, {space}.
std::optional<int32_t> GapType(const std::string& line) {
    // Only a line that is nothing but one braced phrase can be a gap. Other phrases return nullopt
    // without a report, so a line such as {bold: words} goes on to be read as a paragraph.
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '{' || t.back() != '}') {
        return std::nullopt;
    }
    const std::string key = Key(t.substr(1, t.size() - 2));
    if (key == "halfspace") {
        return kHalfSpace;
    }
    if (key == "smallhalfspace" || key == "halfsmallspace") {
        return kHalfSmallSpace;
    }
    if (key == "space" || key == "blankline" || key == "emptyline") {
        return kText;
    }
    return std::nullopt;
}

bool IsFileNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    // The cast keeps bytes from 0x80 up from counting as negative where char is signed. A blank
    // passes here; page names refuse it separately.
    return u >= 0x20 && std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos;
}

// Holds the source, prefix and diagnostics by reference. Runs keeps no text between calls, but ok_
// covers the whole page: one Report makes it false for good.
class PageParser {
public:
    PageParser(const SourceText& source, const std::string& prefix, Diagnostics& d)
        : source_(source), prefix_(prefix), d_(d) {}

    // Reads a paragraph's styled runs. In a heading every plain run takes the
    // heading's type and links become heading links.
    std::vector<PageRun> Runs(const Chars& in, std::optional<int32_t> headingType,
                              std::string* button) {
        std::vector<PageRun> runs;
        PageRun plain;
        plain.type = headingType ? *headingType : kText;
        auto flush = [&] {
            if (!plain.text.empty()) {
                runs.push_back(plain);
            }
            plain.text.clear();
        };
        size_t i = 0;
        bool sawContent = false;
        while (i < in.text.size()) {
            const char c = in.text[i];
            // A backslash makes the next character plain text, whatever it is. One at the very end
            // has nothing to protect and falls through to the last branch as text itself.
            if (c == '\\' && i + 1 < in.text.size()) {
                if (plain.text.empty()) {
                    plain.pos = in.At(i);
                }
                plain.text += in.text[i + 1];
                i += 2;
                sawContent = true;
            } else if (c == '{') {
                const size_t open = i;
                std::string inside;
                ++i;
                bool closed = false;
                while (i < in.text.size()) {
                    if (in.text[i] == '\\' && i + 1 < in.text.size()) {
                        inside += in.text[i + 1];
                        i += 2;
                    } else if (in.text[i] == '}') {
                        closed = true;
                        ++i;
                        break;
                    } else if (in.text[i] == '{') {
                        // The inner { stays as text and the next } ends the outer style, so {bold:
                        // a {red: b} c} is reported twice: here, and again for the last }.
                        Report(in.At(i), "styles cannot sit one inside another");
                        inside += in.text[i++];
                    } else {
                        inside += in.text[i++];
                    }
                }
                if (!closed) {
                    Report(in.At(open),
                           "this { is never closed with }; write \\{ for a brace in the text");
                    break;
                }
                // The plain text read so far must become a run before Braced appends its own, or
                // the two would change places. !sawContent tells Braced that only blanks came
                // before.
                flush();
                Braced(inside, in.At(open), headingType, button, !sawContent, runs);
                sawContent = true;
                plain.pos = in.At(i);
            } else if (c == '}') {
                Report(in.At(i), "this } closes nothing; write \\} for a brace in the text");
                ++i;
            } else {
                if (plain.text.empty()) {
                    plain.pos = in.At(i);
                }
                plain.text += c;
                if (!IsBlank(c)) {
                    sawContent = true;
                }
                ++i;
            }
        }
        flush();
        // Single blanks, none at the paragraph's ends.
        for (PageRun& r : runs) {
            // Blanks are collapsed run by run, so one may remain on either side of a run boundary;
            // PageSetter::Groups counts those as one.
            r.text = Collapse(r.text);
        }
        // Whole blank runs go first, so the first and last runs that remain hold some character
        // that is not blank, and the trimming below cannot empty them. Blank runs in the middle
        // stay, because they part the words around them.
        while (!runs.empty() && Trim(runs.front().text).empty()) {
            runs.erase(runs.begin());
        }
        while (!runs.empty() && Trim(runs.back().text).empty()) {
            runs.pop_back();
        }
        if (!runs.empty()) {
            size_t a = 0;
            while (a < runs.front().text.size() && runs.front().text[a] == ' ') {
                ++a;
            }
            runs.front().text.erase(0, a);
            while (!runs.back().text.empty() && runs.back().text.back() == ' ') {
                runs.back().text.pop_back();
            }
        }
        return runs;
    }

    bool Ok() const { return ok_; }
    void Report(SourcePos pos, std::string message) {
        ok_ = false;
        d_.Add(source_.name, pos, std::move(message));
    }

private:
    // "{style: text}", "{link: text -> target}", "{button 3.1}".
    void Braced(const std::string& inside, SourcePos pos, std::optional<int32_t> headingType,
                std::string* button, bool atStart, std::vector<PageRun>& runs) {
        const size_t colon = inside.find(':');
        const std::string word = Key(inside.substr(0, colon));
        // Tested before a missing colon is refused, because {button 3.1} may go without one.
        if (word.rfind("button", 0) == 0) {
            // "{button 3.1}" or "{button: 3.1}".
            std::string written;
            // The code is cut from inside and not from word, which has been through Key. For
            // "button: 3.1" the rest is ": 3.1"; the colon goes because nothing is written yet,
            // the blank goes too, and "3.1" remains.
            for (char c : inside.substr(text::Lower(inside).find("button") + 6)) {
                if (!IsBlank(c) && !(c == ':' && written.empty())) {
                    written += c;
                }
            }
            // Headings pass a null button, so a button in a heading is refused here too.
            if (!button || !atStart) {
                Report(pos,
                       "an answer button must begin its paragraph: the game puts it at the left "
                       "edge of the row");
                return;
            }
            if (!button->empty()) {
                Report(pos, "a paragraph holds one answer button");
                return;
            }
            if (written.empty()) {
                Report(pos, "the answer button needs its code, like {button 3.1}");
                return;
            }
            *button = CompleteCode(written, prefix_, true, source_.name, pos, d_);
            if (button->empty()) {
                ok_ = false;
            }
            return;
        }
        if (colon == std::string::npos) {
            Report(pos,
                   "write a style and its text as {bold: some words}, or a link as {link: "
                   "some words -> 31}");
            return;
        }
        std::string body = inside.substr(colon + 1);
        PageRun run;
        run.pos = pos;
        if (word == "link" || word == "picture" || word == "chart") {
            // The last arrow counts, so the words may hold one: {link: a -> b -> 31} shows "a ->
            // b" and leads to 31.
            const size_t arrow = body.rfind("->");
            if (arrow == std::string::npos) {
                Report(pos, "a link needs its target after an arrow, like {" + word +
                                ": some words -> " +
                                (word == "picture" ? "map.dib"
                                 : word == "chart" ? "3x"
                                                   : "31") +
                                "}");
                return;
            }
            run.text = Trim(body.substr(0, arrow));
            const std::string target = Trim(body.substr(arrow + 2));
            if (run.text.empty()) {
                Report(pos, "a link needs words to click on before its arrow");
                return;
            }
            // all_of is true for an empty string, hence the separate test. Slash and backslash are
            // refused, so a target cannot name a folder.
            if (target.empty() || !std::all_of(target.begin(), target.end(), IsFileNameChar)) {
                Report(pos, "the link target " + Quote(target) +
                                " must be a file name in Items\\data, like 31 or map.dib");
                return;
            }
            if (word == "link") {
                run.type = headingType ? kHeadingLink : kLink;
                run.target = PageTarget(target, pos);
            } else if (word == "picture") {
                run.type = kPictureLink;
                run.target = target.find('.') == std::string::npos ? target + ".dib" : target;
            } else {
                run.type = headingType ? kHeadingLink : kLink;
                // Whatever follows the first dot is replaced by .dib. With the prefix ab, 3x and
                // 3x.dib both give ab3x.dib.
                std::string name = PageNameWithPrefix(target.substr(0, target.find('.')), prefix_);
                if (name.empty() || name.back() != 'x') {
                    Report(pos,
                           "a chart's name ends in a lower-case x, like 3x: the guide knows "
                           "charts by that x");
                    return;
                }
                run.target = name + ".dib";
            }
        } else {
            bool known = false;
            for (const StyleName& s : kStyles) {
                if (word == s.key) {
                    run.type = s.type;
                    known = true;
                }
            }
            if (!known) {
                Report(pos, "the style " + Quote(Trim(inside.substr(0, colon))) +
                                " is not known; use text, bold, italic, red, bold red, small, "
                                "small bold, small2, heading, medium heading or large heading");
                return;
            }
            if (headingType) {
                Report(pos, "a heading has one style; only links can stand in it");
                return;
            }
            // The one blank that follows the colon separates; it is not text.
            run.text = (!body.empty() && body.front() == ' ') ? body.substr(1) : body;
            if (Trim(run.text).empty()) {
                return;
            }
        }
        runs.push_back(std::move(run));
    }

    std::string PageTarget(const std::string& target, SourcePos pos) {
        // With the prefix ab, 31 becomes ab31.htf, ind becomes abind.htf and 3x becomes ab3x.dib,
        // while intro takes no prefix and becomes intro.htf. Everything from the first dot on is
        // the extension.
        const size_t dot = target.find('.');
        const std::string name = PageNameWithPrefix(target.substr(0, dot), prefix_);
        std::string extension = dot == std::string::npos ? "" : target.substr(dot);
        if (!name.empty() && name.back() == 'x') {
            // The guide shows such a name as a rule chart: the link names
            // the chart's picture.
            if (extension.empty()) {
                extension = ".dib";
            } else if (text::Lower(extension) != ".dib") {
                Report(pos, "a name ending in x is a rule chart; link to its picture, like 3x.dib");
            }
            return name + extension;
        }
        std::string out = name + (extension.empty() ? ".htf" : extension);
        const size_t slash = out.rfind('\\');
        const std::string file = slash == std::string::npos ? out : out.substr(slash + 1);
        // Names that end in x have returned above, so this catches an x further in, as in 3x1. The
        // extension is searched as well, and a capital X passes.
        if (file.find('x') != std::string::npos) {
            Report(pos,
                   "the guide opens a page whose name holds a lower-case x as a rule chart, "
                   "so " +
                       Quote(out) + " can never be shown as a page; rename it");
        }
        return out;
    }

    const SourceText& source_;
    const std::string& prefix_;
    Diagnostics& d_;
    bool ok_ = true;
};

struct Headers {
    std::optional<std::string> title;
    std::optional<std::string> name;
    SourcePos namePos;
    // Index of the first line that is not a header, blank or comment; equal to the number of lines
    // if there is none.
    size_t bodyStart = 0;
};

Headers ReadHeaders(const SourceText& source) {
    Headers h;
    size_t i = 0;
    for (; i < source.lines.size(); ++i) {
        const std::string& line = source.lines[i];
        if (IsEmptyLine(line) || IsComment(line)) {
            continue;
        }
        const size_t colon = line.find(':');
        // npos is larger than any index, so a line without { passes the second test. {bold: Note}
        // has its brace first and begins the body.
        if (colon == std::string::npos || line.find('{') < colon) {
            break;
        }
        const std::string key = Key(line.substr(0, colon));
        const std::string value = Trim(line.substr(colon + 1));
        if (key == "title") {
            h.title = value;
        } else if (key == "page" || key == "name") {
            h.name = value;
            // Line and column count from 1: in "page: 31" the colon has index 4, and column 6 is
            // the character after it.
            h.namePos = {int(i) + 1, int(colon) + 2};
        } else {
            // An unknown word before a colon is not an error: "Note: roll twice" is simply the
            // first line of text.
            break;
        }
    }
    h.bodyStart = i;
    return h;
}

// What a line that begins a block says about it.
struct LineStart {
    enum Kind { Continue, Heading, Gap, Button, ListItem, Quote };
    Kind kind = Continue;
    int32_t type = kText;
    std::string lead;
    size_t skip = 0;  // characters of the line taken by the mark
};

// Used for a block's first line and again to see whether a later line still belongs to the
// paragraph; plain text is Continue in both cases. A backslash before a mark keeps the line from
// matching, and Runs drops that backslash later.
LineStart Classify(const std::string& line) {
    LineStart s;
    size_t a = 0;
    while (a < line.size() && IsBlank(line[a])) {
        ++a;
    }
    const std::string_view rest = std::string_view(line).substr(a);
    if (auto gap = GapType(line)) {
        s.kind = LineStart::Gap;
        s.type = *gap;
        return s;
    }
    if (rest.rfind('#', 0) == 0) {
        size_t n = 0;
        while (n < rest.size() && rest[n] == '#') {
            ++n;
        }
        s.kind = LineStart::Heading;
        s.type = n == 1 ? kLargeHeading : n == 2 ? kMediumHeading : kHeading;
        s.skip = a + n;
        return s;
    }
    if (Key(rest.substr(0, 8)).rfind("{button", 0) == 0) {
        s.kind = LineStart::Button;
        // Only the indentation is skipped. The brace stays, because Runs has to meet it to fill in
        // the button.
        s.skip = a;
        return s;
    }
    // The blank after the mark is required, so -5 and *word stay text.
    if (rest.size() >= 2 && (rest[0] == '-' || rest[0] == '*') && rest[1] == ' ') {
        s.kind = LineStart::ListItem;
        s.lead = kBullet;
        s.skip = a + 2;
        return s;
    }
    size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
        ++digits;
    }
    // In "12. Move" digits is 2, the lead is "12." and the mark takes four characters. "3.1 Move"
    // is no list item, since a 1 and not a blank follows the dot. The size test comes first so
    // that rest[digits + 1] exists.
    if (digits > 0 && digits + 1 < rest.size() && (rest[digits] == '.' || rest[digits] == ')') &&
        rest[digits + 1] == ' ') {
        s.kind = LineStart::ListItem;
        s.lead = std::string(rest.substr(0, digits + 1));
        s.skip = a + digits + 2;
        return s;
    }
    if (rest.size() >= 1 && rest[0] == '>') {
        s.kind = LineStart::Quote;
        s.lead = kQuoteLead;
        s.skip = a + 1;
        return s;
    }
    return s;
}

}  // namespace

std::string PageNameWithPrefix(const std::string& name, const std::string& prefix) {
    // Only names that begin with a digit, and ind itself, take the prefix: with ab, 31 gives ab31
    // while map stays map.
    if (!name.empty() && (std::isdigit(static_cast<unsigned char>(name[0])) || name == "ind")) {
        return prefix + name;
    }
    return name;
}

std::optional<PageSource> ParsePageSource(const SourceText& source, const std::string& prefix,
                                          const std::string& defaultName, Diagnostics& d) {
    const size_t before = d.Size();
    PageParser parser(source, prefix, d);
    PageSource page;
    page.file = source.name;
    const Headers h = ReadHeaders(source);
    std::string name = h.name ? *h.name : defaultName;
    // More than four characters are needed, so a bare .htf is not cut down to nothing. Capitals in
    // the extension match too.
    if (name.size() > 4 && text::Lower(name.substr(name.size() - 4)) == ".htf") {
        name.resize(name.size() - 4);
    }
    page.name = PageNameWithPrefix(name, prefix);
    // The name is checked with its prefix, if it took one. all_of accepts an empty name and
    // IsFileNameChar accepts a blank, so both are tested on their own.
    if (page.name.empty() || !std::all_of(page.name.begin(), page.name.end(), IsFileNameChar) ||
        page.name.find(' ') != std::string::npos) {
        parser.Report(h.namePos, "the page name " + Quote(page.name) + " cannot be a file name");
    } else if (page.name.find('x') != std::string::npos) {
        parser.Report(h.namePos,
                      "the guide opens a page whose name holds a lower-case x as a rule chart, "
                      "so this page could never be shown; rename it");
    }
    // An empty title counts as none, and the page's name, prefix included, stands in for it.
    page.title = h.title && !h.title->empty() ? *h.title : page.name;

    bool blankBefore = false;
    size_t i = h.bodyStart;
    const size_t n = source.lines.size();
    while (i < n) {
        const std::string& line = source.lines[i];
        if (IsComment(line)) {
            ++i;
            continue;
        }
        if (IsEmptyLine(line)) {
            // Blank lines above the first block are forgotten, and several in a row count as one.
            // Comments leave the flag as it is.
            blankBefore = !page.blocks.empty();
            ++i;
            continue;
        }
        const LineStart start = Classify(line);
        PageBlock block;
        block.pos = {int(i) + 1, 1};
        block.afterBlankLine = blankBefore;
        blankBefore = false;
        if (start.kind == LineStart::Gap) {
            block.kind = PageBlockKind::Gap;
            block.type = start.type;
            page.blocks.push_back(std::move(block));
            ++i;
            continue;
        }
        Chars chars;
        if (start.kind == LineStart::Heading) {
            block.kind = PageBlockKind::Heading;
            block.type = start.type;
            // The mark is overwritten with blanks and not cut off, so columns in reports still
            // match the source: in "## Combat" the C stays in column 4. Runs trims the blanks.
            chars.AddLine(std::string(start.skip, ' ') + line.substr(start.skip), int(i) + 1);
            block.runs = parser.Runs(chars, block.type, nullptr);
            if (block.runs.empty()) {
                parser.Report(block.pos, "the heading has no text");
            }
            page.blocks.push_back(std::move(block));
            ++i;
            continue;
        }
        block.lead = start.lead;
        chars.AddLine(std::string(start.skip, ' ') + line.substr(start.skip), int(i) + 1);
        ++i;
        // Later lines join the paragraph until a blank line or a line that
        // begins a block of its own.
        while (i < n && !IsEmptyLine(source.lines[i])) {
            if (IsComment(source.lines[i])) {
                ++i;
                continue;
            }
            if (Classify(source.lines[i]).kind != LineStart::Continue) {
                break;
            }
            chars.AddLine(source.lines[i], int(i) + 1);
            ++i;
        }
        block.runs = parser.Runs(chars, std::nullopt, &block.button);
        // A lone > or a {bold: } on its own leaves nothing to set and is dropped along with its
        // lead. A button without text is kept.
        if (block.runs.empty() && block.button.empty()) {
            continue;
        }
        page.blocks.push_back(std::move(block));
    }
    // Ok() keeps this message from following another report that may already explain the missing
    // text.
    if (page.blocks.empty() && parser.Ok()) {
        d.Add(source.name, {int(h.bodyStart) + 1, 1}, "the page has no text");
    }
    // Only reports added since the start of this call count, so those of other pages do not
    // matter. Unshowable characters withhold the page as well, though nothing is added for them
    // here.
    if (d.Size() != before || source.unshowable > 0) {
        return std::nullopt;
    }
    return page;
}

}  // namespace ink::content
