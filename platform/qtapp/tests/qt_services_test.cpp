// The services on the desktop, offscreen: the file filter, PDF print jobs,
// the mail hand-over against a fake xdg-email, the desktop opener, and the
// real dialogs and message boxes driven by a timer so nothing can block.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QTimer>
#include <QUrl>

#include <functional>

#include "platform/qt/qt_canvas.h"
#include "platform/qtapp/contact.h"
#include "platform/qtapp/dialog_owner.h"
#include "platform/qtapp/services_qt.h"
#include "platform/qtapp/tests/services_test_support.h"

using qtapp::Answer;
using qtapp::AskButtons;
using qtapp::PageOrientation;
using qtapp::ReplaceQuestion;
using qtapp::QtServices;

namespace {

// Plays the user: every time another modal window comes up, `step` gets
// it.  After `limitMs` every modal window is closed and the run counts as
// timed out, so a test fails rather than hangs.
class ModalDriver {
public:
    using Step = std::function<void(QWidget* modal, int visit)>;
    // Starts a 10 ms polling timer and the clock that limitMs is measured against. The timer only
    // fires while events are processed, so the driver acts while the code under test sits in a
    // modal window's own event loop.
    explicit ModalDriver(Step step, int limitMs = 10000) : step_(std::move(step)), limitMs_(limitMs) {
        // timer_ is a member, so this connection and the captured this end together when the
        // driver is destroyed.
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(10);
        clock_.start();
    }
    bool TimedOut() const { return timedOut_; }
    QStringList Seen() const { return seen_; }

private:
    // Polls for the current modal window and does nothing when there is none, so ticks between two
    // windows are harmless.
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // The time limit is checked before the repeat check, so after the limit every tick rejects
        // whatever modal window is up, even one the step already saw or one that opens later. The
        // reject is queued so it runs from the window's event loop rather than inside this timer
        // callback.
        if (clock_.elapsed() > limitMs_) {
            timedOut_ = true;
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        // Each window goes to step only once. last_ is a QPointer and turns null when the previous
        // window is deleted, so a later window at the same address still counts as new. A window
        // that becomes modal again after another one closed is handed over again.
        if (modal == last_.data()) return;
        last_ = modal;
        // seen_ keeps the class names in the order the windows appeared. Visits are counted from 1
        // across the whole life of the driver, not per call of the code under test.
        seen_.append(QString::fromLatin1(modal->metaObject()->className()));
        step_(modal, ++visits_);
    }

    Step step_;
    int limitMs_;
    QTimer timer_;
    QElapsedTimer clock_;
    QPointer<QWidget> last_;
    QStringList seen_;
    int visits_ = 0;
    bool timedOut_ = false;
};

// The ASSERTs in this void helper only return from the helper; the failure is still recorded
// against the running test.
void Click(QWidget* modal, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    QAbstractButton* b = box->button(button);
    ASSERT_NE(b, nullptr);
    b->click();
}

// The key press is sent synchronously to the window. The rows below expect Escape to answer Cancel
// on a Yes/No/Cancel box and No on a Yes/No box.
void PressEscape(QWidget* modal) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(modal, &press);
}

}  // namespace

// ---------------------------------------------------------------------------

TEST(NameFilter, PairsBecomeQtFiltersMatchingEitherCase) {
    // Each filter is a run of description|patterns pairs, with patterns separated by ';'. The
    // expected strings add each extension in lower and upper case without duplicates and keep a
    // mixed case (*.Pdf gives pdf, PDF and Pdf). "*.*" is left as it is, a description without
    // patterns gets (*), and an empty filter stays empty.
    struct Row {
        const char* filter;
        const char* qt;
    };
    const Row rows[] = {
        {"Venue files (*.ven)|*.VEN", "Venue files (*.ven *.VEN)"},
        {"Venue files (*.ven)|*.ven", "Venue files (*.ven *.VEN)"},
        {"PDF files|*.Pdf", "PDF files (*.pdf *.PDF *.Pdf)"},
        {"Venues|*.ven;*.bak|All files (*.*)|*.*", "Venues (*.ven *.VEN *.bak *.BAK);;All files (*.*)"},
        {"Venue files", "Venue files (*)"},
        {"|*.ven", "(*.ven *.VEN)"},
        {"", ""},
    };
    // Streaming the input filter names the failing row in the message.
    for (const Row& row : rows)
        EXPECT_EQ(qtapp::ToQtNameFilter(QString::fromLatin1(row.filter)), QString::fromLatin1(row.qt))
            << row.filter;
}

// ---------------------------------------------------------------------------

TEST(PdfJob, PagesAndPageSizeFollowTheJob) {
    // A4 at 300 dpi less 10 mm all round: 190 mm x 277 mm
    // = 190 / 25.4 * 300 = 2244.1 by 277 / 25.4 * 300 = 3271.7 pixels; Qt
    // holds the page in whole points, so a few pixels either way (4 px is
    // a third of a millimetre).
    struct Row {
        PageOrientation orientation;
        int newPages;
        bool abort;
        // Expected size in device pixels, compared with the 4 px tolerance worked out above.
        int width, height;
        int pagesInFile;  // -1: no file left
    };
    // Portrait with no NewPage writes one page. Two NewPage calls give three pages, the last
    // holding only the text. An aborted job is expected to leave no file at all.
    const Row rows[] = {
        {PageOrientation::Portrait, 0, false, 2244, 3272, 1},
        {PageOrientation::Landscape, 2, false, 3272, 2244, 3},
        {PageOrientation::Landscape, 1, true, 3272, 2244, -1},
    };
    ScratchFolder dir;
    ASSERT_TRUE(dir.Ok());
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(n);
        // n++ gives each row its own file, job0.pdf to job2.pdf, so no row reads another row's
        // output.
        const QString path = dir.Path(QStringLiteral("job%1.pdf").arg(n++));
        QString error;
        std::unique_ptr<qtapp::PrintJob> job = qtapp::StartPdfJob(path, row.orientation, "Venue", &error);
        ASSERT_NE(job, nullptr) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        EXPECT_NEAR(job->PageWidth(), row.width, 4);
        EXPECT_NEAR(job->PageHeight(), row.height, 4);
        // The pixel sizes above are computed at 300 dpi, so they only hold if the canvas reports
        // exactly that.
        EXPECT_EQ(job->Canvas().Dpi(), 300);
        for (int i = 0; i < row.newPages; ++i) {
            job->Canvas().Rectangle(100, 100, 1000, 1000);
            EXPECT_TRUE(job->NewPage());
        }
        job->Canvas().TextOut(200, 200, "Printed");
        if (row.abort) {
            job->Abort();
        } else {
            // End succeeds only once; after it, both a second End and a NewPage report failure.
            EXPECT_TRUE(job->End());
            EXPECT_FALSE(job->End());  // once only
            EXPECT_FALSE(job->NewPage());
        }
        // The job is destroyed before the file is checked, so anything it writes or removes when
        // destroyed has already happened.
        job.reset();
        if (row.pagesInFile < 0)
            EXPECT_FALSE(QFile::exists(path));
        else
            EXPECT_EQ(PdfPageCount(path), row.pagesInFile);
    }
}

TEST(PdfJob, AFileThatCannotBeOpenedGivesNoJobAndIsLeftAlone) {
    ScratchFolder dir;
    // A folder takes the name the job wants for its file, so the open must fail on a path that
    // exists.
    ASSERT_TRUE(QDir(dir.Dir()).mkdir(QStringLiteral("hall.pdf")));
    const std::pair<QString, QString> cases[] = {
        {dir.Path(QStringLiteral("hall.pdf")), "File access denied: it is a folder, not a file"},
        {dir.Path(QStringLiteral("no such folder/x.pdf")),
         "The folder " + dir.Path(QStringLiteral("no such folder")) + " does not exist"}};
    // Each error is the reason followed by the path in parentheses; no job is returned.
    for (const auto& [path, why] : cases) {
        QString error;
        EXPECT_EQ(qtapp::StartPdfJob(path, PageOrientation::Portrait, "Venue", &error), nullptr);
        EXPECT_EQ(error, why + " (" + path + ")");
    }
    // The failed start must not remove or replace the folder.
    EXPECT_TRUE(QFileInfo(cases[0].first).isDir());
}

// ---------------------------------------------------------------------------

namespace {

// A fake xdg-email (or another desktop program) first on PATH: it writes
// its arguments, each ended by a NUL byte, into $FAKE_MAIL_LOG, sleeps
// $FAKE_MAIL_SLEEP seconds, writes the file $FAKE_MAIL_LOG.ended and ends
// with the status $FAKE_MAIL_STATUS.
class FakeMailClient {
public:
    // PATH starts with the scratch bin folder followed by /usr/bin:/bin, so the script is found
    // before any real program of the same name. Both overrides are members and last as long as the
    // fake.
    explicit FakeMailClient(const QString& program = "xdg-email")
        : path_("PATH", (dir_.Path("bin") + ":/usr/bin:/bin").toLocal8Bit()),
          log_("FAKE_MAIL_LOG", dir_.Path("args").toLocal8Bit()) {
        QDir(dir_.Dir()).mkdir("bin");
        const QString script = dir_.Path("bin/" + program);
        // printf '%s\0' writes every argument byte for byte with a NUL after it, so spaces, quotes
        // and newlines survive. The .ended file is written only after the sleep, which lets Ended
        // tell a finished run from one still sleeping.
        WriteAll(script,
                 "#!/bin/sh\n"
                 "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$FAKE_MAIL_LOG\"\n"
                 "sleep \"${FAKE_MAIL_SLEEP:-0}\"\n"
                 ": > \"$FAKE_MAIL_LOG.ended\"\n"
                 "exit \"${FAKE_MAIL_STATUS:-0}\"\n");
        // Owner read, write and execute bits, so the shell can run the script.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Dir() const { return dir_.Dir(); }
    bool Ended() const { return QFile::exists(dir_.Path("args.ended")); }
    // Splitting on NUL leaves one empty piece after the final NUL, which is dropped. For example
    // "a\0b\0" splits into "a", "b", "" and gives {"a", "b"}. An empty log gives a single empty
    // piece, which is dropped too.
    QStringList Arguments() const {
        QStringList args;
        const QByteArray data = ReadAll(dir_.Path("args"));
        for (const QByteArray& a : data.split('\0')) args.append(QString::fromUtf8(a));
        if (!args.isEmpty()) args.removeLast();  // after the last NUL
        return args;
    }

private:
    // Declared first so it is built before the two overrides, whose initial values use its paths.
    ScratchFolder dir_;
    EnvOverride path_;
    EnvOverride log_;
};

}  // namespace

TEST(Mail, EveryTextReachesXdgEmailAsOneUnchangedArgument) {
    FakeMailClient fake;
    // The attachment name holds spaces, both kinds of quote, $( ), backticks and ';'. If any shell
    // parsed it, touch would create the pwned file that is checked for at the end.
    const QString tricky = fake.Dir() + "/my hall \"q\" 'x' $(touch " + fake.Dir() + "/pwned) `id`;.ven";
    struct Row {
        QString recipient, subject, body, attachment;
        const char* status;
        int result;
        QStringList arguments;
    };
    // An empty subject, body or attachment leaves out its option, and an empty recipient adds no
    // address. An attachment beginning with "-rf" still arrives as the single word after --attach.
    // The expected result is the script's exit status.
    const Row rows[] = {
        {"support@example.com", "Orandel 3.04 file", "Please see attached ven file", tricky, "0", 0,
         {"--utf8", "--subject", "Orandel 3.04 file", "--body", "Please see attached ven file", "--attach",
          tricky, "support@example.com"}},
        {"support@example.com", "Orandel 3.04 file", "", "", "2", 2,
         {"--utf8", "--subject", "Orandel 3.04 file", "support@example.com"}},
        {"", "", "two\nlines", "-rf .ven", "5", 5, {"--utf8", "--body", "two\nlines", "--attach", "-rf .ven"}},
    };
    QtServices services;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        // The status is set per row, and Arguments afterwards shows what this row's run wrote.
        EnvOverride status("FAKE_MAIL_STATUS", row.status);
        EXPECT_EQ(services.SendMail(row.recipient, row.subject, row.body, row.attachment), row.result);
        EXPECT_EQ(fake.Arguments(), row.arguments);
    }
    EXPECT_FALSE(QFile::exists(fake.Dir() + "/pwned"));
}

TEST(Mail, NoMailClientOnThePathGivesMinusOne) {
    ScratchFolder empty;
    // With PATH holding only an empty folder no xdg-email can be found, which SendMail reports as
    // -1.
    EnvOverride path("PATH", empty.Dir().toLocal8Bit());
    EXPECT_EQ(QtServices().SendMail("support@example.com", "s", "b", ""), -1);
}

TEST(Mail, AHandOverThatDoesNotEndIsLeftRunning) {
    FakeMailClient fake;
    EnvOverride sleep("FAKE_MAIL_SLEEP", "2");
    EnvOverride status("FAKE_MAIL_STATUS", "7");
    QElapsedTimer clock;
    clock.start();
    // With 200 passed to the constructor, SendMail returns well inside the script's 2 s sleep. It
    // reports 0, not the status 7 the script later ends with.
    EXPECT_EQ(QtServices(200).SendMail("support@example.com", "s", "b", ""), 0);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_FALSE(fake.Ended());
    // The hand-over ends by itself later and takes its process object with
    // it (the leak check of the sanitizer build sees that it does).
    while (!fake.Ended() && clock.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(fake.Ended());
    const qint64 ended = clock.elapsed();
    while (clock.elapsed() - ended < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// ---------------------------------------------------------------------------

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Must stay a slot: QDesktopServices calls it by the name "Open" given to setUrlHandler.
    void Open(const QUrl& url) { urls.append(url); }
};

// The desktop's opener is asked, and its answer heard: an opener that
// finds no browser (xdg-open's status 3) is no address opened.
TEST(Opener, WebAddressesAndHelpFilesGoToTheDesktopOpenerWhoseAnswerCounts) {
    // The same fake script, installed under the opener's name, logs the address it receives.
    FakeMailClient opener("xdg-open");
    const QString help = opener.Dir() + "/odhelp4.html";
    ASSERT_TRUE(WriteAll(help, "help"));
    QtServices services;
    // Waits for the script to finish, then 300 ms more so the finished notification and any
    // failure callback are delivered before the checks.
    const auto waitForTheOpener = [&] {
        QElapsedTimer clock;
        clock.start();
        while (!opener.Ended() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        const qint64 ended = clock.elapsed();
        while (clock.elapsed() - ended < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // The opener is never waited for, quick or slow: its failure calls back
    // when it ends, a success does not.
    for (const char* sleep : {"0", "1"}) {
        // Two sleeps, two statuses and two targets give eight runs against the one services
        // object.
        for (const char* status : {"0", "3"}) {
            SCOPED_TRACE(std::string("sleep ") + sleep + " status " + status);
            EnvOverride slow("FAKE_MAIL_SLEEP", sleep);
            EnvOverride exit("FAKE_MAIL_STATUS", status);
            for (bool toHelp : {false, true}) {
                // The ended file is removed so Ended reflects only this run.
                QFile::remove(opener.Dir() + "/args.ended");
                int late = 0;
                // The call returns true before the opener has answered, and the callback has not
                // run yet.
                EXPECT_TRUE(toHelp ? services.OpenHelp(help, [&] { ++late; })
                                 : services.OpenUrl(QString::fromLatin1(qtapp::contact::kWebSiteAddress),
                                                    [&] { ++late; }));
                EXPECT_EQ(late, 0);
                // With a one-second sleep the opener is still running when the call returns, which
                // shows it is not waited for.
                if (QByteArray(sleep) == "1") {
                    EXPECT_FALSE(opener.Ended());
                }
                waitForTheOpener();
                // The callback runs exactly once for status 3 and never for status 0.
                EXPECT_EQ(late, QByteArray(status) == "3" ? 1 : 0);
                // A help file is handed over as a file URL; the web address is the contact
                // constant, expected in this exact form.
                EXPECT_EQ(opener.Arguments(), QStringList{toHelp ? QUrl::fromLocalFile(help).toString()
                                                               : QStringLiteral("https://www.example.com/")});
            }
        }
    }
    // An error heard long after the start is the browser's own ending.
    {
        EnvOverride slow("FAKE_MAIL_SLEEP", "1");
        EnvOverride exit("FAKE_MAIL_STATUS", "3");
        QFile::remove(opener.Dir() + "/args.ended");
        int late = 0;
        // With these constructor values, the same one-second, status-3 run brings no callback,
        // whereas the default services above did call back.
        EXPECT_TRUE(QtServices(1000, 200).OpenUrl("https://www.example.com/", [&] { ++late; }));
        waitForTheOpener();
        EXPECT_EQ(late, 0);
    }
    // Nothing to open is no call of the opener.
    QFile::remove(opener.Dir() + "/args");
    // Empty text, text that is no address, a missing file, an empty path and a folder all return
    // false without running the opener.
    EXPECT_FALSE(services.OpenUrl(""));
    EXPECT_FALSE(services.OpenUrl("no address at all"));
    EXPECT_FALSE(services.OpenHelp(opener.Dir() + "/missing.html"));
    EXPECT_FALSE(services.OpenHelp(""));
    EXPECT_FALSE(services.OpenHelp(opener.Dir()));
    EXPECT_FALSE(QFile::exists(opener.Dir() + "/args"));
}

// Without xdg-open the address goes to whatever Qt finds on the desktop.
TEST(Opener, WithoutXdgOpenQtsOwnOpenerIsAsked) {
    UrlRecorder recorder;
    // https URLs now go to the recorder. It is unset before the recorder leaves scope, so later
    // tests do not reach a destroyed object.
    QDesktopServices::setUrlHandler("https", &recorder, "Open");
    ScratchFolder empty;
    // An empty PATH means no xdg-open can be found.
    EnvOverride path("PATH", empty.Dir().toLocal8Bit());
    EXPECT_TRUE(QtServices().OpenUrl(QString::fromLatin1(qtapp::contact::kWebSiteAddress)));
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(recorder.urls, QList<QUrl>{QUrl("https://www.example.com/")});
}

// ---------------------------------------------------------------------------

TEST(QtBoxes, QuestionsAnswerByTheButtonPressed) {
    enum class Press { Yes, No, Cancel, Escape };
    struct Row {
        AskButtons buttons;
        Press press;
        Answer answer;
    };
    const Row rows[] = {
        {AskButtons::YesNoCancel, Press::Yes, Answer::Yes},
        {AskButtons::YesNoCancel, Press::No, Answer::No},
        {AskButtons::YesNoCancel, Press::Cancel, Answer::Cancel},
        {AskButtons::YesNoCancel, Press::Escape, Answer::Cancel},
        {AskButtons::YesNo, Press::Escape, Answer::No},
        {AskButtons::YesNo, Press::Yes, Answer::Yes},
    };
    QtServices services;
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(n++);
        QString title, text;
        bool hasCancel = false;
        // A new driver is built for each row before Ask, so its timer is running while the box
        // waits. The lambda reads the current row by reference.
        ModalDriver driver([&](QWidget* modal, int) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            hasCancel = box->button(QMessageBox::Cancel) != nullptr;
            switch (row.press) {
                case Press::Yes: Click(modal, QMessageBox::Yes); break;
                case Press::No: Click(modal, QMessageBox::No); break;
                case Press::Cancel: Click(modal, QMessageBox::Cancel); break;
                case Press::Escape: PressEscape(modal); break;
            }
        });
        // Ask blocks in the box's event loop until the driver presses the row's button or key.
        EXPECT_EQ(services.Ask("Exit File save check", "Do you want to save the Venue ?", row.buttons), row.answer);
        EXPECT_FALSE(driver.TimedOut());
        EXPECT_EQ(title, "Exit File save check");
        EXPECT_EQ(text, "Do you want to save the Venue ?");
        // The Cancel button is present only when Yes/No/Cancel was asked for.
        EXPECT_EQ(hasCancel, row.buttons == AskButtons::YesNoCancel);
    }
}

TEST(QtBoxes, ErrorAndInformationShowTheirText) {
    QtServices services;
    QStringList texts;
    QList<QMessageBox::Icon> icons;
    // One driver serves both boxes; each is a new modal window, so each reaches the step.
    ModalDriver driver([&](QWidget* modal, int) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        texts.append(box->text());
        icons.append(box->icon());
        Click(modal, QMessageBox::Ok);
    });
    services.ShowError("Error sending mail (-1).");
    services.ShowInformation("Printed");
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(texts, (QStringList{"Error sending mail (-1).", "Printed"}));
    EXPECT_EQ(icons, (QList<QMessageBox::Icon>{QMessageBox::Critical, QMessageBox::Information}));
}

TEST(QtBoxes, ABoxBelongsToTheRunningDialogElseToTheMainWindow) {
    // Not to the active window: a tool window of the main window's.
    QWidget main, tool(&main, Qt::Tool);
    main.show();
    tool.show();
    tool.activateWindow();
    // Cleared again at the end so later tests do not use a widget that no longer exists.
    qtapp::SetMainWindow(&main);
    QDialog dialog(&main);
    QList<QWidget*> owners;
    // First visit: the "out" box, owned by main. Then the dialog runs, and with one owner recorded
    // it posts a box from inside itself, which is owned by the dialog. When that box closes the
    // dialog is modal again and is handed over a second time. owners now has two entries, so no
    // third box is started.
    ModalDriver driver([&](QWidget* modal, int) {
        if (modal != &dialog) {
            owners.append(modal->parentWidget());
            Click(modal, QMessageBox::Ok);
        } else if (owners.size() == 1) {  // a box from inside the dialog
            // The comma operator runs ShowInformation first; it blocks until the driver clicks Ok,
            // and only then does reject end dialog.exec.
            QTimer::singleShot(0, &dialog, [&] { QtServices().ShowInformation("in"), dialog.reject(); });
        }
    });
    // Shown before dialog.exec, so no dialog is running and the main window must own it.
    QtServices().ShowInformation(QStringLiteral("out"));
    dialog.exec();
    qtapp::SetMainWindow(nullptr);
    EXPECT_EQ(owners, (QList<QWidget*>{&main, &dialog}));
}

// ---------------------------------------------------------------------------

namespace {

// Types `name` into a file dialog and presses its accept button later (the
// overwrite question it may ask is a modal box of its own).
void TypeAndAccept(QWidget* modal, const QString& name) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // The lookup relies on the dialog's own widget tree; if it is not there, the assertion stops
    // the helper.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    // Queued so the accept runs after the step returns, from the dialog's event loop. An overwrite
    // box it raises then comes up as a new modal window for the driver.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
}

}  // namespace

TEST(QtFileDialogs, TheSaveDialogAddsTheSuffixBeforeItsOverwriteQuestion) {
    struct Row {
        const char* typed;
        bool replace;         // the answer to the overwrite question, when asked
        bool expectQuestion;  // "hall.ven" exists
        const char* result;   // empty: cancelled
        ReplaceQuestion asks = ReplaceQuestion::Dialog;
    };
    // "hall" becomes "hall.ven", which exists, so the dialog asks first. After No the dialog stays
    // open, is seen again and is rejected, giving nothing. With ReplaceQuestion::Caller no
    // question is asked and the name comes back at once.
    const Row rows[] = {
        {"hall", true, true, "hall.ven"},
        {"hall", false, true, ""},  // not replaced: the dialog stays, then is cancelled
        {"hall.ven", true, true, "hall.ven"},
        {"arena", true, false, "arena.ven"},
        // The caller asks its own question: the dialog gives the name at once.
        {"hall", true, false, "hall.ven", ReplaceQuestion::Caller},
        {"hall.ven", true, false, "hall.ven", ReplaceQuestion::Caller},
    };
    ScratchFolder dir;
    ASSERT_TRUE(WriteAll(dir.Path("hall.ven"), "old design"));
    QtServices services;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        QStringList questions;
        // Boxes are answered by the row; the first visit is the file dialog, and any later visit
        // to a dialog is rejected.
        ModalDriver driver([&](QWidget* modal, int visit) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions.append(box->text());
                Click(modal, row.replace ? QMessageBox::Yes : QMessageBox::No);
            } else if (visit == 1) {
                TypeAndAccept(modal, QString::fromLatin1(row.typed));
            } else {
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            }
        });
        const std::optional<QString> chosen =
            services.SaveFileName("Save", "Venue files (*.ven)|*.VEN", "ven", dir.Dir(), row.asks);
        EXPECT_FALSE(driver.TimedOut());
        if (*row.result)
            EXPECT_EQ(chosen, dir.Path(QString::fromLatin1(row.result)));
        else
            EXPECT_EQ(chosen, std::nullopt);
        // ASSERT ends the row on a mismatch, so questions[0] below is only read when it exists.
        ASSERT_EQ(questions.size(), row.expectQuestion ? 1 : 0);
        if (row.expectQuestion) {
            EXPECT_TRUE(questions[0].contains("hall.ven")) << questions[0].toStdString();
        }
        // Whatever the answer, the existing file keeps its old content.
        EXPECT_EQ(ReadAll(dir.Path("hall.ven")), "old design");  // the dialog itself writes nothing
    }
}

TEST(QtFileDialogs, TheOpenDialogGivesTheChosenFileOrNothing) {
    ScratchFolder dir;
    // An upper-case name, which the upper-case pattern must let through.
    ASSERT_TRUE(WriteAll(dir.Path("ARENA.VEN"), "x"));
    QtServices services;
    QString filter;
    // One driver serves both calls, so the first call gets visit 1 and accepts, while the second
    // call's dialog is a later visit and is rejected.
    ModalDriver driver([&](QWidget* modal, int visit) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The filter is recorded on every visit; both calls pass the same filter.
        filter = dialog->nameFilters().join(";;");
        if (visit == 1)
            TypeAndAccept(modal, "ARENA.VEN");
        else
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
    EXPECT_EQ(services.OpenFileName("Open", "Venue files (*.ven)|*.VEN", dir.Dir()), dir.Path("ARENA.VEN"));
    EXPECT_EQ(filter, "Venue files (*.ven *.VEN)");
    EXPECT_EQ(services.OpenFileName("Open", "Venue files (*.ven)|*.VEN", dir.Dir()), std::nullopt);
    EXPECT_FALSE(driver.TimedOut());
}

// ---------------------------------------------------------------------------

TEST(QtPrinting, WithoutAPrinterThePagesGoToAChosenPdfFile) {
    // The PDF fallback only runs without a printer, so the test is skipped where one exists.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    ScratchFolder dir;
    // HOME points to the scratch folder and the config folder does not exist, so the proposed file
    // location depends only on that folder.
    EnvOverride home("HOME", dir.Dir().toLocal8Bit()), config("XDG_CONFIG_HOME", "/nonexistent");
    QtServices services;
    QStringList seen;
    // The notice box is seen first. The first file dialog comes second (seen then holds two
    // entries) and is accepted with "venue", while any later dialog is rejected. The expected list
    // holds the notice only once, so the second job goes straight to its dialog.
    ModalDriver driver([&](QWidget* modal, int) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.append(box->text());
            Click(modal, QMessageBox::Ok);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The dialog's first selected file is the proposal; value(0) gives an empty string
            // when there is none.
            seen.append(dialog->windowTitle() + ": " + dialog->selectedFiles().value(0));
            if (seen.size() == 2)
                TypeAndAccept(modal, dir.Path("venue"));
            else
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        }
    });
    // The set-up has nothing to choose from.
    EXPECT_EQ(services.ChoosePrinter(-1), std::nullopt);
    // The first job goes to venue.pdf; the second is cancelled in the dialog.
    // Each dialog proposes a file named after the document, at home until
    // there is a Documents folder.
    std::unique_ptr<qtapp::PrintJob> job = services.BeginPrint(-1, PageOrientation::Landscape, " Hall: 1/2.");
    ASSERT_NE(job, nullptr);
    EXPECT_GT(job->PageWidth(), job->PageHeight());
    // One NewPage before End makes the two pages counted at the end.
    EXPECT_TRUE(job->NewPage());
    EXPECT_TRUE(job->End());
    // Created between the two jobs, so the second proposal moves into Documents.
    ASSERT_TRUE(QDir().mkpath(dir.Path("Documents")));
    // The second dialog is rejected, so no job is returned.
    EXPECT_EQ(services.BeginPrint(-1, PageOrientation::Portrait, ""), nullptr);
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(seen, (QStringList{"No printer is installed: printed pages are written to a PDF file.",
                                 "Print to a PDF file: " + dir.Path("Hall_ 1_2.pdf"),
                                 "Print to a PDF file: " + dir.Path("Documents/Printed.pdf")}));
    EXPECT_EQ(PdfPageCount(dir.Path("venue.pdf")), 2);
}

#include "qt_services_test.moc"
