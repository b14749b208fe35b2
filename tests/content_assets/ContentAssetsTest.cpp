#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "platform/FileLookup.h"
#include "platform/TextCodec.h"
#include "tools/content/WavCheck.h"

namespace ink {
namespace {

const FileLookup& Repository() {
    static const FileLookup files(std::filesystem::path(INKWARDEN_FIXTURES) / ".." / "..");
    return files;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Spelled as the program asks for them: the lower-case folder names must
// still find the shipped files.
TEST(ShippedSoundCues, EveryCueIsAPlayablePcmWaveFile) {
    const char* const cues[] = {
        "items\\data\\128.wav",    "items\\data\\129.wav",   "items\\data\\130.wav",
        "items\\data\\131.wav",    "items\\data\\132.wav",   "items\\data\\133.wav",
        "items\\data\\134.wav",    "items\\GLF\\launch.wav", "items\\GLF\\goodsnd.wav",
        "items\\GLF\\badsnd.wav",  "items\\GLF\\no.wav",     "items\\GLF\\vibs.wav",
        "items\\GLF\\goodbye.wav",
    };
    for (const char* cue : cues) {
        SCOPED_TRACE(cue);
        const std::optional<std::filesystem::path> path = Repository().Find(cue);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(content::WavProblem(ReadAll(*path)), "");
    }
}

// The viewer shows the file as HTML only when it starts with a tag, and
// jumps to topic n through the anchor "topicN"; an anchor Qt's reader drops,
// or a contents link to a section that is not there, leaves the reader
// stranded.
TEST(ShippedHelpFile, OpensAsHtmlWithEveryTopicAndLinkTarget) {
    // The reward game's dialogs spell the name in capitals.
    for (const char* name : {"Items\\IKW.hlp", "Items\\IKW.HLP"}) {
        EXPECT_TRUE(Repository().Find(name).has_value()) << name;
    }
    const std::optional<std::filesystem::path> path = Repository().Find("Items\\IKW.hlp");
    ASSERT_TRUE(path.has_value());
    const std::string bytes = ReadAll(*path);
    for (const unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(bytes.find(static_cast<char>(undefined)), std::string::npos)
            << "byte " << int(undefined) << " is no Windows-1252 character";
    }
    const QString text = FromCp1252(bytes);
    ASSERT_TRUE(text.trimmed().startsWith(QLatin1Char('<')));

    QTextDocument document;
    document.setHtml(text);
    std::set<QString> anchors;
    std::set<QString> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames()) {
                anchors.insert(name);
            }
            if (format.anchorHref().startsWith(QLatin1Char('#'))) {
                links.insert(format.anchorHref().mid(1));
            }
        }
    }
    for (const char* topic : {"topic1", "topic2", "topic3", "topic5"}) {
        EXPECT_EQ(anchors.count(QString::fromLatin1(topic)), 1u) << topic;
    }
    EXPECT_FALSE(links.empty());
    for (const QString& link : links) {
        EXPECT_EQ(anchors.count(link), 1u) << link.toStdString() << " has no anchor";
    }
}

}  // namespace
}  // namespace ink
