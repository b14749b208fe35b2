#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTextToSpeech>
#include <QTimer>
#include <cstdlib>

#include "platform/ui/QtSpeech.h"

// libspeechd lists its voices with string searches that the address
// sanitizer's checks make take minutes; the engine is tested without it.
#if defined(__SANITIZE_ADDRESS__)
#define INKWARDEN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define INKWARDEN_ADDRESS_SANITIZER 1
#endif
#endif

namespace ink {
namespace {

// Through the engine that needs no daemon: on a machine with sound it says
// every word there is to say; on one without, it says why and says nothing.
TEST(QtSpeech, TheFliteEngineSaysTheWordsOrSaysWhyNot) {
    if (!QTextToSpeech::availableEngines().contains("flite")) {
        GTEST_SKIP() << "no flite engine installed";
    }
    QtSpeech speech({"flite"});
    const std::string reason = speech.Unavailable();
    std::vector<size_t> started;
    bool finished = false;
    QEventLoop loop;
    speech.Say({"dog", ",", "sunny"}, {[&](size_t word) { started.push_back(word); },
                                       [&] {
                                           finished = true;
                                           loop.quit();
                                       }});
    if (!reason.empty()) {
        EXPECT_EQ(reason.rfind("Read Aloud cannot speak on this computer: ", 0), 0u) << reason;
        EXPECT_TRUE(finished);
        EXPECT_TRUE(started.empty());
        if (std::getenv("INKWARDEN_REQUIRE_SPEECH")) {
            FAIL() << "no sound: " << reason;
        }
        GTEST_SKIP() << "no sound on this machine: " << reason;
    }
    EXPECT_EQ(speech.EngineName(), "flite");
    EXPECT_TRUE(speech.Speaking());
    // A deadline for a stuck engine, not a measure of speed.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(speech.Speaking());
    // The comma alone is not said: an engine may never report it done.
    EXPECT_EQ(started, (std::vector<size_t>{0, 2}));
    EXPECT_EQ(speech.Unavailable(), "");
}

// Through the speech service's engine, which the game prefers where it is
// installed: whole sentences are said, words that the small engine of Qt 6.4
// cannot say ("One", "Hello") among them.
TEST(QtSpeech, TheSpeechServiceEngineSaysAWholeSentence) {
#ifdef INKWARDEN_ADDRESS_SANITIZER
    GTEST_SKIP() << "the speech service's library is too slow under the address sanitizer";
#endif
    if (!QTextToSpeech::availableEngines().contains("speechd")) {
        if (std::getenv("INKWARDEN_REQUIRE_SPEECH")) {
            FAIL() << "no speech-dispatcher engine installed";
        }
        GTEST_SKIP() << "no speech-dispatcher engine installed";
    }
    QtSpeech speech({"speechd"});
    const std::string reason = speech.Unavailable();
    if (!reason.empty()) {
        if (std::getenv("INKWARDEN_REQUIRE_SPEECH")) {
            FAIL() << reason;
        }
        GTEST_SKIP() << reason;
    }
    const std::vector<std::string> words = {"One",   "sunny", "morning", "Lily",
                                            "threw", "the",   "ball.",   "Hello"};
    std::vector<size_t> started;
    bool finished = false;
    QEventLoop loop;
    speech.Say(words, {[&](size_t word) { started.push_back(word); },
                       [&] {
                           finished = true;
                           loop.quit();
                       }});
    EXPECT_EQ(speech.EngineName(), "speechd");
    // A deadline for a stuck engine, not a measure of speed.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(finished);
    EXPECT_EQ(started, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(speech.Unavailable(), "");
}

}  // namespace
}  // namespace ink
