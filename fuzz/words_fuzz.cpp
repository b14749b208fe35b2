// The word lists of the spelling check (the project's words.dat and a story's
// .words file) and the word splitter, fed any bytes: the list is read, then
// every word of the same bytes, taken as game text, is looked up in it, in
// the British list and in the dictionary, and the text's reading grade is
// measured.

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "tools/content/ContentReport.h"
#include "tools/content/Spelling.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ink::content;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    WordList list;
    list.AddText(bytes);
    static const auto speller = SpellChecker::American(nullptr);
    for (const TextWord& w : WordsOf(bytes)) {
        FUZZ_CHECK(w.offset < size);
        FUZZ_CHECK(!w.word.empty());
        list.Allows(w.word);
        AmericanFor(w.word);
        if (speller) {
            speller->Knows(w.word);
        }
    }
    const Readability r = MeasureReadability(std::string(bytes));
    FUZZ_CHECK(r.words >= 0 && r.syllables >= 0 && r.sentences >= 0);
    list.FileText();
    return 0;
}
