#include "platform/ui/QtSpeech.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

#include "platform/TextCodec.h"

namespace ink {
namespace {

bool HasSomethingToSay(const std::string& word) {
    for (char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z') || byte >= 0xC0) {
            return true;
        }
    }
    return false;
}

}  // namespace

QtSpeech::QtSpeech(QStringList preferred) : preferred_(std::move(preferred)) {}

QtSpeech::~QtSpeech() {
    // No listener may hear of a run after its owner is gone.
    listener_ = {};
    if (engine_) {
        engine_->disconnect(this);
        engine_->stop();
    }
}

void QtSpeech::Open() {
    opened_ = true;
    const QStringList installed = QTextToSpeech::availableEngines();
    QStringList order;
    for (const QString& name : preferred_) {
        if (installed.contains(name)) {
            order.push_back(name);
        }
    }
    for (const QString& name : installed) {
        if (!order.contains(name)) {
            order.push_back(name);
        }
    }
    if (order.isEmpty()) {
        unavailable_ = "Read Aloud needs a speech engine, and this computer has none installed.";
        return;
    }
    // The speech service takes words without a sound output and never says
    // them done; the small engine says why. Both are told the same way.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        unavailable_ = "Read Aloud cannot speak on this computer: No audio device available.";
        return;
    }
    QString lastError;
    for (const QString& name : order) {
        auto engine = std::make_unique<QTextToSpeech>(name);
        // An engine without an audio device opens ready and fails at its
        // first word; it says so in its error text from the start.
        if (engine->state() == QTextToSpeech::Error || !engine->errorString().isEmpty()) {
            lastError = engine->errorString();
            continue;
        }
        engine_ = std::move(engine);
        engineName_ = name;
        connect(engine_.get(), &QTextToSpeech::stateChanged, this, &QtSpeech::OnState);
        return;
    }
    unavailable_ =
        "Read Aloud cannot speak on this computer: " +
        ToCp1252(lastError.isEmpty() ? QStringLiteral("the speech engine failed") : lastError) +
        ".";
}

std::string QtSpeech::Unavailable() {
    if (!opened_) {
        Open();
    }
    return unavailable_;
}

void QtSpeech::Say(std::vector<std::string> words, Listener listener) {
    Stop();
    listener_ = std::move(listener);
    words_ = std::move(words);
    next_ = 0;
    ++run_;
    speaking_ = true;
    if (!Unavailable().empty()) {
        Finish();
        return;
    }
    SayNext();
}

void QtSpeech::SayNext() {
    // Marks alone are not said: an engine may say nothing for them and never
    // report the word done.
    while (next_ < words_.size() && !HasSomethingToSay(words_[next_])) {
        ++next_;
    }
    if (next_ >= words_.size()) {
        Finish();
        return;
    }
    const size_t word = next_++;
    retried_ = false;
    if (listener_.wordStarted) {
        listener_.wordStarted(word);
    }
    SayAgain();
}

void QtSpeech::SayAgain() {
    if (speaking_ && next_ > 0) {
        wordBegan_ = false;
        engine_->say(FromCp1252(words_[next_ - 1]));
    }
}

void QtSpeech::Later(void (QtSpeech::*step)()) {
    // Not from inside the engine's own signal, and not at once: the flite
    // engine of this Qt version frees a word's audio output on its own
    // thread after reporting the word done, and a word asked for before that
    // has happened corrupts its memory. A short pause between words is also
    // how a word-by-word reading sounds best.
    constexpr int kPauseBetweenWordsMs = 60;
    QTimer::singleShot(kPauseBetweenWordsMs, this, [this, step, run = run_] {
        if (speaking_ && run == run_) {
            (this->*step)();
        }
    });
}

void QtSpeech::OnState(QTextToSpeech::State state) {
    if (!speaking_) {
        return;
    }
    switch (state) {
        case QTextToSpeech::Speaking:
            wordBegan_ = true;
            break;
        case QTextToSpeech::Ready:
            if (wordBegan_) {
                wordBegan_ = false;
                Later(&QtSpeech::SayNext);
            } else if (!retried_) {
                // Ready without a word begun: the engine let the word go (it
                // does so once after a failed word), or this is what a stop
                // left behind. The word is asked for once more.
                retried_ = true;
                Later(&QtSpeech::SayAgain);
            } else {
                Later(&QtSpeech::SayNext);
            }
            break;
        case QTextToSpeech::Error: {
            // A word the flite engine of this Qt version fails (some short
            // words, "One" or "Hello") leaves it saying nothing more,
            // reporting every later word done at once, and a fresh flite
            // engine in the same program crashes on the voice the failed one
            // let go. So a failed engine is not used again: the reading ends
            // and the command says why.
            const QString reason = engine_->errorString();
            unavailable_ =
                "Read Aloud cannot speak on this computer: " +
                ToCp1252(reason.isEmpty() ? QStringLiteral("the speech engine failed") : reason) +
                ".";
            Finish();
            break;
        }
        default:
            break;
    }
}

void QtSpeech::Stop() {
    if (!speaking_) {
        return;
    }
    if (engine_) {
        engine_->stop();
    }
    Finish();
}

void QtSpeech::Finish() {
    speaking_ = false;
    words_.clear();
    Listener done = std::move(listener_);
    listener_ = {};
    if (done.finished) {
        done.finished();
    }
}

}  // namespace ink
