#pragma once

#include <QObject>
#include <QStringList>
#include <QTextToSpeech>
#include <memory>

#include "platform/SpeechService.h"

namespace ink {

// Speech through Qt TextToSpeech. The first engine of `preferred` that opens
// is used (the desktop's speech daemon first, as its voice is the one the
// player has set up; then the engine that needs no daemon), then any other
// installed. The engine is opened on first use, not at start-up.
//
// This engine interface reports no word boundaries, so each word is said by
// itself: the mark on the page then follows the voice exactly.
class QtSpeech : public QObject, public SpeechService {
    Q_OBJECT
public:
    explicit QtSpeech(QStringList preferred = {"speechd", "flite"});
    ~QtSpeech() override;

    std::string Unavailable() override;
    void Say(std::vector<std::string> words, Listener listener) override;
    void Stop() override;
    bool Speaking() const override { return speaking_; }

    // The engine in use, empty before the first use or without one.
    QString EngineName() const { return engineName_; }

private:
    void Open();
    void SayNext();
    // The word being said, asked for again.
    void SayAgain();
    // Runs the step from the event loop, if the run is still the same.
    void Later(void (QtSpeech::*step)());
    void OnState(QTextToSpeech::State state);
    void Finish();

    QStringList preferred_;
    std::unique_ptr<QTextToSpeech> engine_;
    QString engineName_;
    bool opened_ = false;
    std::string unavailable_;

    std::vector<std::string> words_;
    size_t next_ = 0;
    Listener listener_;
    bool speaking_ = false;
    // Ready counts as the end of a word only after that word began: the Ready
    // a stop leaves behind may arrive after the next word was asked for.
    bool wordBegan_ = false;
    bool retried_ = false;
    // Counts runs, so that a word queued for a run that has ended is dropped.
    uint64_t run_ = 0;
};

}  // namespace ink
