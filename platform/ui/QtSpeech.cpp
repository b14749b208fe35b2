#include "platform/ui/QtSpeech.h"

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
    QString lastError;
    for (const QString& name : order) {
        auto engine = std::make_unique<QTextToSpeech>(name);
        if (engine->state() == QTextToSpeech::Error) {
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
    wordBegan_ = false;
    if (listener_.wordStarted) {
        listener_.wordStarted(word);
    }
    if (speaking_) {
        engine_->say(FromCp1252(words_[word]));
    }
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
                SayNext();
            }
            break;
        case QTextToSpeech::Error: {
            // An engine that fails (its audio device gone, say) is not used
            // again: the command says why instead.
            unavailable_ =
                "Read Aloud cannot speak on this computer: " + ToCp1252(engine_->errorString()) +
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
