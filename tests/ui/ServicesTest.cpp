/*
 * Exercises the platform's services two ways: through scripted fakes that answer from a queue and
 * record calls, and through the Qt implementations with real windows, timers and files. A modal
 * box blocks its caller, so those tests queue a zero timer first; its lambda runs inside the box's
 * own event loop, reads what it needs and presses the button that lets the call return. File-based
 * tests build a small tree in a fresh folder and hand its root to FileLookup, then ask for
 * backslashed names whose case may differ from the disk.
 */
#include <gtest/gtest.h>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#include "platform/ClassicRandom.h"
#include "platform/FileLookup.h"
#include "platform/ui/CaptionRoom.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/EventLoopTimers.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/PrinterJob.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/WavSound.h"
#include "ui/UiTestSupport.h"

namespace ink {
namespace {

// The expected numbers fit state = state * 214013 + 2531011, modulo 2^32, with bits 16 to 30 as
// the result. From seed 1 the state becomes 2745024, and 2745024 >> 16 is 41; from seed 0 it
// becomes 2531011, which gives 38.
TEST(ClassicRandom, FollowsTheOldRuntimesSequence) {
    ClassicRandom random;
    // Unseeded, the generator starts as if seeded with 1.
    const std::vector<int> seedOne = {41,    18467, 6334,  26500, 19169,
                                      15724, 11478, 29358, 26962, 24464};
    for (int expected : seedOne) {
        EXPECT_EQ(random.Next(), expected);
    }
    // Seeding in mid-sequence must drop the old state completely: after ten draws, seed 0 still
    // gives its own first three values, and seed 1 begins again at 41.
    random.Seed(0);
    EXPECT_EQ(random.Next(), 38);
    EXPECT_EQ(random.Next(), 7719);
    EXPECT_EQ(random.Next(), 21238);
    random.Seed(1);
    EXPECT_EQ(random.Next(), 41);

    // The state wraps at 32 bits and every value stays in 0 .. 32767.
    random.Seed(0xFFFFFFFFu);
    for (int i = 0; i < 100000; ++i) {
        const int v = random.Next();
        // ASSERT ends the test at the first value out of range, where EXPECT could report up to
        // 100000 failures.
        ASSERT_GE(v, 0);
        ASSERT_LE(v, RandomService::kMax);
    }
}

TEST(ScriptedServicesTest, FakesAnswerFromScriptsAndRecord) {
    ScriptedServices fakes;
    // Code under test gets this plain Services view, while the test scripts and inspects the same
    // objects through fakes.
    Services& services = fakes.Get();

    // Queued before the seeding on purpose: Seed must not clear the queue, and a queued value must
    // not use up a step of the real sequence, so 41, the first value of seed 1, still comes
    // second.
    fakes.random.Queue(32767);
    services.random.Seed(1);
    EXPECT_EQ(services.random.Next(), 32767) << "queued values come first";
    EXPECT_EQ(services.random.Next(), 41) << "then the real sequence of the seed";
    EXPECT_EQ(fakes.random.Seeds(), std::vector<uint32_t>{1});

    // This start is 16 ticks short of the 32-bit wrap, so advancing by 25 leaves 25 - 16 = 9. The
    // unsigned difference is still 25, which is why elapsed time has to be taken by subtraction
    // and not by comparing two counts.
    fakes.clock.SetTickCount(0xFFFFFFF0u);
    const uint32_t before = services.clock.TickCount();
    fakes.clock.Advance(25);
    EXPECT_EQ(services.clock.TickCount(), 9u) << "the counter wraps";
    EXPECT_EQ(services.clock.TickCount() - before, 25u);

    // The fake records names exactly as passed, backslashes and case included; no such files need
    // to exist.
    services.sound.Play("items\\data\\133.wav", SoundMode::Asynchronous);
    services.sound.Play("items\\GLF\\vibs.wav", SoundMode::Wait);
    EXPECT_EQ(fakes.sound.PlayedSounds(), (std::vector<RecordingSound::Played>{
                                              {"items\\data\\133.wav", SoundMode::Asynchronous},
                                              {"items\\GLF\\vibs.wav", SoundMode::Wait}}));

    services.help.ShowTopic("Items\\IKW.hlp", 3);
    services.help.ShowContents("Items\\IKW.hlp");
    EXPECT_EQ(fakes.help.Requests(), (std::vector<RecordingHelp::Request>{
                                         {"Items\\IKW.hlp", 3}, {"Items\\IKW.hlp", std::nullopt}}));

    // One answer serves one dialog: Open takes it, and Save then finds the script empty and
    // returns nullopt, as if the player had cancelled. Both dialogs are recorded, the cancelled
    // one too.
    fakes.fileDialogs.QueueAnswer(std::filesystem::path("Saved/game.ikw"));
    FileDialogRequest open;
    open.filter = "IKW files (*.ikw)|*.ikw|";
    open.mustExist = true;
    EXPECT_EQ(services.fileDialogs.Open(open), std::filesystem::path("Saved/game.ikw"));
    EXPECT_EQ(services.fileDialogs.Save(open), std::nullopt) << "an empty script cancels";
    ASSERT_EQ(fakes.fileDialogs.ShownDialogs().size(), 2u);
    EXPECT_TRUE(fakes.fileDialogs.ShownDialogs()[1].save);

    fakes.messages.QueueAnswer(kResultNo);
    EXPECT_EQ(services.messages.Show({"Are you sure you want to quit?", "Quitting Inkwarden",
                                      MessageIcon::Question, MessageButtons::YesNo}),
              kResultNo);
}

// A client that counts ticks and may stop its own timer from inside one.
struct TickCounter : TimerClient {
    // Must be set before stopOnTick is used, since OnTimer dereferences it without a check.
    TimerService* timers = nullptr;
    std::vector<int> ticks;
    bool stopOnTick = false;
    QEventLoop* loop = nullptr;
    void OnTimer(int id) override {
        ticks.push_back(id);
        // Stopping here means the service has to cope with its list of timers changing while it is
        // still delivering a tick.
        if (stopOnTick) {
            timers->Stop(*this, id);
        }
        // Null in the scripted tests, where ticks are fired by direct calls and no loop is
        // running.
        if (loop) {
            loop->quit();
        }
    }
};

TEST(Timers, ScriptedTicksAndLifetime) {
    ScriptedTimers timers;
    // Declared after the service, so both clients are destroyed before it.
    TickCounter guide, chart;
    guide.timers = chart.timers = &timers;
    timers.Start(guide, 1, 500);
    // A timer is known by its client and id together: guide and chart both use id 1 and remain two
    // timers.
    timers.Start(chart, 1, 500);
    // Starting a running timer again replaces its period, here 500 by 250, and leaves the count at
    // 2.
    timers.Start(guide, 1, 250);
    EXPECT_EQ(timers.RunningCount(), 2) << "the same id restarts, it does not add a timer";
    EXPECT_EQ(timers.Period(guide, 1), 250);
    timers.FireAll();
    // Fire reports whether such a timer was running. Guide's two ticks are one from FireAll and
    // one from this call; the failed Fire for id 2 adds none.
    EXPECT_TRUE(timers.Fire(guide, 1));
    EXPECT_FALSE(timers.Fire(guide, 2));
    EXPECT_EQ(guide.ticks, (std::vector<int>{1, 1}));

    chart.stopOnTick = true;
    timers.Fire(chart, 1);
    EXPECT_FALSE(timers.IsRunning(chart, 1));
    {
        // Chart has stopped itself, so guide and reward make 2. Leaving the block destroys reward
        // without a call to Stop, and its timer has to go with it.
        TickCounter reward;
        timers.Start(reward, 1, 25);
        EXPECT_EQ(timers.RunningCount(), 2);
    }
    EXPECT_EQ(timers.RunningCount(), 1) << "a destroyed window's timers stop";
    // A timer left behind by reward would now call into a destroyed object.
    timers.FireAll();
}

TEST(Timers, EventLoopTicksArriveOnTheUserInterfaceThread) {
    EventLoopTimers timers;
    TickCounter reward;
    QEventLoop loop;
    reward.timers = &timers;
    reward.stopOnTick = true;
    reward.loop = &loop;
    // Nothing can tick until loop.exec() runs. The first tick then stops the timer and quits the
    // loop, so exactly one is recorded however short the period.
    timers.Start(reward, 1, 1);
    // A guard against a hang, not a measurement.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reward.ticks, std::vector<int>{1});
    EXPECT_FALSE(timers.IsRunning(reward, 1));
    // A null receiver means every object: deletions postponed with deleteLater are carried out
    // now, while timers and reward still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The bytes of a PCM WAV file: 8 kHz, mono, 8 bits. The header may state
// another data size than the bytes that follow.
std::string WavBytes(uint32_t dataBytes, uint16_t format = 1,
                     std::optional<uint32_t> statedBytes = std::nullopt) {
    // Bytes are put in order by hand because WAV numbers are little-endian whatever the host is.
    auto le32 = [](uint32_t v) {
        return std::string{char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF),
                           char(v >> 24 & 0xFF)};
    };
    auto le16 = [](uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    // The 16 bytes are format tag, channels, samples per second, bytes per second, bytes per
    // sample frame and bits per sample. At 8000 bytes per second, a length in milliseconds is the
    // data bytes divided by 8.
    std::string fmt = le16(format) + le16(1) + le32(8000) + le32(8000) + le16(1) + le16(8);
    // The RIFF size counts everything after itself: 4 for WAVE, 8 + 16 for fmt, 8 + dataBytes for
    // data and 8 + 4 for LIST, or 4048 for 4000 data bytes. It follows the real data size even
    // when the data chunk states another.
    std::string out = "RIFF" + le32(4 + 8 + 16 + 8 + dataBytes + 8 + 4) + "WAVE";
    out += "LIST" + le32(4) + "INFO";  // a chunk to skip
    out += "fmt " + le32(16) + fmt;
    // 0x80 is the middle level of unsigned 8-bit samples, so the sound is silence.
    out += "data" + le32(statedBytes.value_or(dataBytes)) + std::string(dataBytes, '\x80');
    return out;
}

TEST(WavSoundTest, LengthFromTheHeaderAndSilenceWhereNothingCanPlay) {
    const auto dir = test::FreshFolder("sound");
    std::filesystem::create_directories(dir / "Items" / "data");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    const auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir / "Items" / "data" / name, std::ios::binary) << bytes;
    };
    write("128.wav", WavBytes(4000));
    write("bad.wav", "not a sound");
    // Differs from 128.wav in the format tag alone, so a missing duration can only come from that
    // tag.
    write("adpcm.wav", WavBytes(4000, 2));
    // A streaming recorder's placeholder size: the header claims 27 hours.
    write("stream.wav", WavBytes(4000, 1, 0xFFFFFFF0));

    // 4000 bytes at 8000 bytes per second last 500 ms. The other files give nullopt for a wrong
    // header, a format that is not PCM and a missing file, while stream.wav gives 500 because the
    // bytes really present count, not the stated size.
    EXPECT_EQ(WavSound::DurationMs(dir / "Items" / "data" / "128.wav"), 500);
    EXPECT_EQ(WavSound::DurationMs(dir / "Items" / "data" / "bad.wav"), std::nullopt);
    EXPECT_EQ(WavSound::DurationMs(dir / "Items" / "data" / "adpcm.wav"), std::nullopt);
    EXPECT_EQ(WavSound::DurationMs(dir / "missing.wav"), std::nullopt);
    EXPECT_EQ(WavSound::DurationMs(dir / "Items" / "data" / "stream.wav"), 500);
    // A waiting play shuts input out for the sound and some slack, and never
    // for more than a few seconds whatever a header says.
    EXPECT_EQ(WavSound::WaitLimitMs(500), 2500);
    // 4000 would pass the limit with the 2000 ms of slack seen above. 536870910 is the length
    // stream.wav's header claims: 0xFFFFFFF0 bytes / 8000 * 1000. For the largest int, adding the
    // slack before capping would overflow.
    for (int duration : {4000, 536870910, std::numeric_limits<int>::max()}) {
        EXPECT_LE(WavSound::WaitLimitMs(duration), 5000) << duration;
    }

    FileLookup files(dir);
    WavSound sound(files);
    // There is nothing to check but that the calls return: a missing or unreadable sound must
    // neither throw nor hang, even when the caller asked to wait.
    for (SoundMode mode : {SoundMode::Asynchronous, SoundMode::Wait}) {
        sound.Play("items\\data\\missing.wav", mode);
        sound.Play("items\\data\\bad.wav", mode);
    }
    // With an audio device this plays; without one it is silent. Either way
    // the program goes on.
    sound.Play("items\\data\\128.wav", SoundMode::Asynchronous);
    sound.Play("items\\DATA\\128.WAV", SoundMode::Asynchronous);
    sound.Stop();
}

TEST(MessageBoxes, CaptionIconButtonsAndResults) {
    // The second case leaves icon and buttons at their defaults, no icon and a lone OK, and its
    // empty caption has to turn into the program's name.
    const struct {
        MessageRequest request;
        QMessageBox::StandardButton press;
        int result;
        QString caption;
        QMessageBox::Icon icon;
    } cases[] = {
        {{"Unable to save setup.dat file.", "File Error", MessageIcon::Exclamation},
         QMessageBox::Ok,
         kResultOk,
         "File Error",
         QMessageBox::Warning},
        {{"Jumping to 31.htf", ""}, QMessageBox::Ok, kResultOk, "Inkwarden", QMessageBox::NoIcon},
        {{"Save your current game?", "Save Game", MessageIcon::Question, MessageButtons::YesNo},
         QMessageBox::Yes,
         kResultYes,
         "Save Game",
         QMessageBox::Question},
        {{"Are you sure you want to quit?", "Quitting Inkwarden", MessageIcon::Question,
          MessageButtons::YesNo},
         QMessageBox::No,
         kResultNo,
         "Quitting Inkwarden",
         QMessageBox::Question},
    };
    for (const auto& c : cases) {
        MessageBoxService boxes;
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QColor background;
        // Queued before Show, which does not return until a button is pressed. All the values are
        // read before the click, because the box is gone once Show returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            icon = box->icon();
            // A point just inside the corner, clear of icon, text and buttons, shows the bare
            // background.
            background = GrabWidget(*box).pixelColor(1, 1);
            box->button(c.press)->click();
        });
        EXPECT_EQ(boxes.Show(c.request), c.result) << c.request.text;
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(background, QColor(Qt::white));
    }
}

TEST(MessageBoxes, AreWideEnoughForTheirWholeCaption) {
    // A short text made a box too narrow for the window manager to show its
    // caption ("Inkwa...g Now").
    for (const char* caption : {"Quitting Inkwarden Right Now", "Congratulations!"}) {
        MessageBoxService boxes;
        int width = 0;
        int room = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            // The room has to exceed the caption's text width, as the title bar holds more than
            // text, and the box has to be at least as wide as that room.
            room = CaptionRoomWidth(*box);
            box->button(QMessageBox::Ok)->click();
        });
        // The text is kept shorter than the captions, so it cannot be what makes the box wide
        // enough.
        boxes.Show({"Bye.", caption});
        EXPECT_GT(room, QFontMetrics(QApplication::font()).horizontalAdvance(caption)) << caption;
        EXPECT_GE(width, room) << caption;
    }
}

TEST(MessageBoxes, BelongToTheDialogThatIsRunning) {
    DialogTemplate t;
    t.caption = "User ID";
    t.width = 145;
    t.height = 92;
    Dialog dialog(t, nullptr);
    QWidget frame;
    // The service is given frame as its usual owner, so the test can tell that the running dialog
    // takes precedence over it.
    MessageBoxService boxes(&frame);
    QWidget* owner = nullptr;
    test::RunModalWith(dialog, [&] {
        // Two modal loops are nested here: this timer fires inside the message box's loop, which
        // itself runs inside the dialog's. Show returns after the click, and only then does End
        // close the dialog.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            owner = box->parentWidget();
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        boxes.Show({"Three letters are needed.", "Before you can contine..."});
        dialog.End(1);
    });
    EXPECT_EQ(owner, &dialog);
}

TEST(Printing, ScriptedPrinterRecordsTheJobAndItsPage) {
    ScriptedServices fakes;
    fakes.printing.SetPrinter(QSize(600, 600), QSize(2000, 3000));
    auto surface = Surface::Create(300, 40);
    // Filled black so that the printed area stands out from the white page in the pixel checks
    // below.
    surface->Fill(Rect{0, 0, 300, 40}, Rgb{0, 0, 0});

    std::unique_ptr<PrintJob> job = fakes.Get().printing.ChoosePrinter(nullptr);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->DotsPerInch(), QSize(600, 600));
    EXPECT_EQ(fakes.printing.ScreenDotsPerInch(), QSize(96, 96));
    EXPECT_TRUE(job->StartDocument("HTF Print"));
    EXPECT_TRUE(job->StartPage());
    // Rectangles are left, top, right, bottom, so the target is 1937 - 62 = 1875 by 1625 - 1375 =
    // 250 dots. That keeps the screen's size on paper: 300 pixels at 96 per inch are 1875 dots at
    // 600, and 40 are 250.
    EXPECT_TRUE(job->StretchSurface(*surface, Rect{0, 0, 300, 40}, Rect{62, 1375, 1937, 1625}));
    EXPECT_TRUE(job->EndPage());
    EXPECT_TRUE(job->EndDocument());
    EXPECT_EQ(fakes.printing.Calls(),
              (std::vector<std::string>{"StartDocument HTF Print", "StartPage",
                                        "Stretch 0,0 300x40 -> 62,1375 1875x250", "EndPage",
                                        "EndDocument"}));
    ASSERT_EQ(fakes.printing.Pages().size(), 1u);
    const QImage& page = fakes.printing.Pages()[0];
    // Right and bottom edges are exclusive: column 1936 is the last black one and 1937 is still
    // paper.
    EXPECT_EQ(page.pixelColor(62, 1375), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(1936, 1624), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(1937, 1624), QColor(Qt::white));

    // Only the named step fails; StartDocument before it still succeeds.
    fakes.printing.FailAt(ScriptedPrinting::Step::StartPage);
    job = fakes.Get().printing.ChoosePrinter(nullptr);
    EXPECT_TRUE(job->StartDocument("HTF Print"));
    EXPECT_FALSE(job->StartPage());
    // Declining the dialog gives a null job, which callers must check for. It still counts as
    // shown, hence 3 dialogs for two jobs.
    fakes.printing.SetConfirm(false);
    EXPECT_EQ(fakes.Get().printing.ChoosePrinter(nullptr), nullptr);
    EXPECT_EQ(fakes.printing.DialogsShown(), 3);
}

TEST(Printing, PdfPrinterReportsItsResolutionAndPrintsTheStretchedPage) {
    const auto pdf = test::FreshFolder("print") / "page.pdf";
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf.string()));
    // The job takes ownership of the printer, so all output settings have to be made before this
    // line.
    PrinterJob job(std::move(printer));
    const QSize dpi = job.DotsPerInch();
    const QSize page = job.PageSizePixels();
    EXPECT_GE(dpi.width(), 300);
    EXPECT_EQ(dpi.width(), dpi.height());
    EXPECT_GT(page.width(), 5 * dpi.width()) << "a sheet is wider than five inches";
    EXPECT_GT(page.height(), page.width());

    auto surface = Surface::Create(300, 40);
    // The refused call must leave the job usable, since the same job prints the page below.
    EXPECT_FALSE(job.StartPage()) << "a page needs a document";
    ASSERT_TRUE(job.StartDocument("HTF Print"));
    EXPECT_TRUE(job.StartPage());
    EXPECT_TRUE(job.StretchSurface(*surface, Rect{0, 0, 300, 40}, Rect{0, 0, 1875, 250}));
    EXPECT_TRUE(job.EndPage());
    EXPECT_TRUE(job.EndDocument());
    // Read only after EndDocument, which finishes the file; the first five bytes are the PDF
    // signature.
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
}

TEST(FileDialogs, FiltersInTheGamesFormat) {
    // Names and patterns alternate between bars, and trailing bars add no entry. A pattern is
    // appended unless the name already shows it, semicolons inside a pattern become spaces, and
    // entries are joined with two semicolons.
    const struct {
        const char* filter;
        QString qt;
    } cases[] = {
        {"IKW files (*.ikw)|*.ikw|", "IKW files (*.ikw)"},
        {"IKW files|*.ikw|All files|*.*|", "IKW files (*.ikw);;All files (*.*)"},
        {"Pictures|*.dib;*.bmp||", "Pictures (*.dib *.bmp)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileChooser::QtFilter(c.filter), c.qt) << c.filter;
    }
}

TEST(Help, OpensAtTheContentsOrATopicAndReportsAMissingFile) {
    const auto dir = test::FreshFolder("help");
    std::filesystem::create_directories(dir / "Items");
    std::ofstream(dir / "Items" / "IKW.hlp")
        << "<html><body><h1>Contents</h1><a name=\"topic3\"></a><p>Advanced "
           "level</p></body></html>";
    FileLookup files(dir);
    ScriptedMessages messages;
    HelpViewer help(files, messages);

    // The name differs in case from the file on disk, and topic 3 corresponds to the anchor topic3
    // in the page.
    help.ShowTopic("Items\\IKW.HLP", 3);
    ASSERT_NE(help.Browser(), nullptr);
    EXPECT_TRUE(help.Browser()->isVisible());
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("Advanced level")));
    help.ShowContents("Items\\IKW.hlp");
    EXPECT_TRUE(messages.Shown().empty());
    // Escape puts it away, as it does a dialog.
    QTest::keyClick(help.Browser(), Qt::Key_Escape);
    // Escape hides the browser without destroying it, so the pointer is still good here.
    EXPECT_FALSE(help.Browser()->isVisible());

    // A missing file is reported through the message service, with one exclamation box.
    help.ShowContents("Items\\missing.hlp");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].icon, MessageIcon::Exclamation);
}

// Help asked for from a modal dialog is that dialog's window, in front of it,
// and takes the pointer: a click below the scroll bar's handle pages down.
TEST(Help, OpenedFromAModalDialogCanBeScrolled) {
    const auto dir = test::FreshFolder("help-modal");
    std::filesystem::create_directories(dir / "Items");
    std::ofstream help(dir / "Items" / "IKW.hlp");
    help << "<html><body><a name=\"topic5\"></a>";
    for (int i = 0; i < 300; ++i) {
        help << "<p>How to play, line " << i << "</p>";
    }
    help << "</body></html>";
    // Closed by hand because the stream would otherwise stay open, with text perhaps still
    // buffered, while the viewer reads the file.
    help.close();
    FileLookup files(dir);
    ScriptedMessages messages;
    HelpViewer viewer(files, messages);
    DialogTemplate t;
    t.caption = "Game";
    t.width = 100;
    t.height = 60;
    Dialog dialog(t, nullptr);
    test::RunModalWith(dialog, [&] {
        viewer.ShowTopic("Items\\IKW.hlp", 5);
        QTextBrowser* browser = viewer.Browser();
        ASSERT_NE(browser, nullptr);
        // The click goes to the native window, which must be on screen to receive it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));
        // A modal dialog blocks input to other windows but not to its own descendants, so this
        // parent is what lets the help be used. The next check makes sure it is still a separate
        // window and not embedded in the dialog.
        EXPECT_EQ(browser->parentWidget(), &dialog);
        EXPECT_TRUE(browser->isWindow());
        QScrollBar* bar = browser->verticalScrollBar();
        // Without more than a page of scrolling, a click could not prove anything; the 300
        // paragraphs provide it.
        ASSERT_GT(bar->maximum(), bar->pageStep());
        const int before = bar->value();
        // Topic 5 is at the top of the text, so the handle starts high and a point 20 pixels above
        // the bar's lower end lies beneath it. The point is mapped to the browser because the
        // click is given in window coordinates.
        const QPoint below = bar->mapTo(browser, QPoint(bar->width() / 2, bar->height() - 20));
        // Sent to the window and not to the scroll bar widget, so that it passes through the same
        // modal blocking as a real click.
        QTest::mouseClick(browser->windowHandle(), Qt::LeftButton, {}, below);
        EXPECT_GT(bar->value(), before);
    });
    EXPECT_TRUE(messages.Shown().empty());
}

// The help window shows the help file and nothing else: its links to other
// files and addresses lead nowhere, its own anchors still work, and it goes
// when the program ends.
TEST(Help, FollowsOnlyLinksInsideTheHelpFile) {
    const auto dir = test::FreshFolder("help-links");
    std::filesystem::create_directories(dir / "prog" / "Items");
    std::ofstream(dir / "secret.txt") << "SECRET";
    const std::string secret = (dir / "secret.txt").string();
    std::ofstream(dir / "prog" / "Items" / "IKW.hlp")
        << "<html><body><a href=\"file://" << secret << "\">a</a> <a href=\"" << secret
        << "\">b</a> <a href=\"../../secret.txt\">c</a> <img src=\"" << secret
        << "\"><a href=\"#topic2\">d</a><p>x</p><a name=\"topic2\"></a>End</body></html>";
    // The lookup's root is prog, which leaves secret.txt one level outside it.
    FileLookup files(dir / "prog");
    ScriptedMessages messages;
    HelpViewer help(files, messages);
    help.ShowContents("Items\\IKW.hlp");
    QTextBrowser* browser = help.Browser();
    ASSERT_NE(browser, nullptr);
    // With both settings off the browser does not navigate by itself, and a clicked link merely
    // emits anchorClicked.
    EXPECT_FALSE(browser->openLinks());
    EXPECT_FALSE(browser->openExternalLinks());
    const QString shown = browser->toHtml();
    for (const QString& link : {QString("file://") + QString::fromStdString(secret),
                                QString::fromStdString(secret), QString("../../secret.txt")}) {
        // Emitting the signal stands in for a click on each form of link: file address, absolute
        // path and relative path. The page must stay the same.
        emit browser->anchorClicked(QUrl(link));
        EXPECT_EQ(browser->toHtml(), shown);
        // Asked directly as well, because images are loaded through this route without a click, as
        // the img tag in the page would be.
        EXPECT_FALSE(browser->loadResource(QTextDocument::HtmlResource, QUrl(link)).isValid());
        EXPECT_FALSE(browser->loadResource(QTextDocument::ImageResource, QUrl(link)).isValid());
    }
    EXPECT_FALSE(browser->toPlainText().contains("SECRET"));
    // An anchor within the page may scroll it but must not replace the text.
    emit browser->anchorClicked(QUrl("#topic2"));
    EXPECT_EQ(browser->toHtml(), shown);
    help.Close();
    EXPECT_FALSE(browser->isVisible());
}

TEST(SnapshotTest, SavesAWindowAsPng) {
    DialogTemplate t;
    t.caption = "About...";
    t.width = 100;
    t.height = 40;
    t.controls = {{ControlKind::DefaultPushButton, 1, "OK", 30, 20, 32, 14}};
    Dialog dialog(t, nullptr);
    const auto path = test::SnapshotFolder() / "about.png";
    // The dialog is saved without having been shown, so a snapshot does not depend on a visible
    // window.
    ASSERT_TRUE(SaveWidgetPng(dialog, path));
    QImage saved(QString::fromStdString(path.string()));
    EXPECT_EQ(saved.size(), dialog.size());
    // The corner pixel is the dialog's own white background: the picture holds the widget without
    // a title bar or border.
    EXPECT_EQ(saved.pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace
}  // namespace ink
