// The scripted double: queued answers per kind, the record of calls, the
// loud failure of an unanswered dialog, and print jobs on real PDF pages.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/core/errors.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qtapp/guarded.h"
#include "platform/qtapp/scripted_services.h"
#include "platform/qtapp/tests/services_test_support.h"

using qtapp::Answer;
using qtapp::AskButtons;
using qtapp::PageOrientation;
using qtapp::ScriptedServices;
using qtapp::ServiceCall;
using qtapp::UnscriptedCall;

// The answers are queued per kind. The two SaveFileName answers come back in the order they were
// queued, even though an Ask and an OpenFileName are answered between them. The two Ask answers
// also come back in order: Cancel first, then Yes.
TEST(ScriptedServices, AnswersComeInQueueOrderPerKindAndEveryCallIsRecorded) {
    ScriptedServices s;
    s.QueueSaveFile(QStringLiteral("/data/hall.ven"));
    s.QueueSaveFile(std::nullopt);
    s.QueueOpenFile(QStringLiteral("/data/arena.VEN"));
    s.QueueAnswer(Answer::Cancel);
    s.QueueAnswer(Answer::Yes);
    s.QueueMailResult(3);
    // OpenUrl and OpenHelp draw from this one queue. The OpenUrl call below takes the false and
    // the OpenHelp call after it takes the true.
    s.QueueOpenResult(false);
    s.QueueOpenResult(true);
    s.QueuePrinterChoice(2);

    EXPECT_EQ(s.Ask(QStringLiteral("Exit File save check"), QStringLiteral("Do you want to save the Venue ?"),
                    AskButtons::YesNoCancel),
              Answer::Cancel);
    EXPECT_EQ(s.SaveFileName(QStringLiteral("Save"), QStringLiteral("Venue files (*.ven)|*.VEN"),
                             QStringLiteral("ven"), QStringLiteral("/data")),
              QStringLiteral("/data/hall.ven"));
    EXPECT_EQ(s.OpenFileName(QStringLiteral("Open"), QStringLiteral("Venue files (*.ven)|*.VEN"), QString()),
              QStringLiteral("/data/arena.VEN"));
    // A message box with only OK takes no answer, so it can come between scripted dialogs without
    // using up any queue.
    s.ShowError(QStringLiteral("File not found"));
    EXPECT_EQ(s.Ask(QString(), QStringLiteral("Sure?"), AskButtons::YesNo), Answer::Yes);
    // The second queued save answer, nullopt, is returned as it is.
    EXPECT_EQ(s.SaveFileName(QStringLiteral("Again"), QString(), QString(), QString()), std::nullopt);
    EXPECT_EQ(s.SendMail(QStringLiteral("support@example.com"), QStringLiteral("Orandel 3.04 file"),
                         QStringLiteral("Please see attached ven file"), QStringLiteral("/data/hall.ven")),
              3);
    EXPECT_FALSE(s.OpenUrl(QStringLiteral("https://www.example.com/")));
    EXPECT_TRUE(s.OpenHelp(QStringLiteral("/opt/o/odhelp4.hlp")));
    s.ShowInformation(QStringLiteral("Printed"));
    EXPECT_EQ(s.ChoosePrinter(-1), 2);

    // Each call is recorded as its kind plus its arguments as text. An empty QString becomes "",
    // the buttons are written by name ("YesNoCancel"), and the printer index -1 becomes "-1". The
    // message boxes are recorded in their place among the dialogs.
    const std::vector<ServiceCall> expected = {
        {"Ask", {"Exit File save check", "Do you want to save the Venue ?", "YesNoCancel"}},
        {"SaveFileName", {"Save", "Venue files (*.ven)|*.VEN", "ven", "/data"}},
        {"OpenFileName", {"Open", "Venue files (*.ven)|*.VEN", ""}},
        {"ShowError", {"File not found"}},
        {"Ask", {"", "Sure?", "YesNo"}},
        {"SaveFileName", {"Again", "", "", ""}},
        {"SendMail",
         {"support@example.com", "Orandel 3.04 file", "Please see attached ven file", "/data/hall.ven"}},
        {"OpenUrl", {"https://www.example.com/"}},
        {"OpenHelp", {"/opt/o/odhelp4.hlp"}},
        {"ShowInformation", {"Printed"}},
        {"ChoosePrinter", {"-1"}},
    };
    EXPECT_EQ(s.Calls(), expected);
    // Errors and Informations keep only the messages of the two kinds of message box, apart from
    // the full record of calls.
    EXPECT_EQ(s.Errors(), QStringList{"File not found"});
    EXPECT_EQ(s.Informations(), QStringList{"Printed"});
    // Every queued answer was used and every dialog had one, so both counts end at zero.
    EXPECT_EQ(s.Unanswered(), 0);
    EXPECT_EQ(s.PendingAnswers(), 0u);
}

// Each dialog kind is asked with the queues of all other kinds filled. It must throw
// UnscriptedCall naming its kind, count one unanswered call, be recorded, and take none of the
// other answers.
TEST(ScriptedServices, EveryDialogAskedWithoutAnAnswerThrowsAndIsCounted) {
    struct Row {
        const char* kind;
        std::function<void(ScriptedServices&)> call;
        bool throws;
    };
    const Row rows[] = {
        {"OpenFileName", [](ScriptedServices& s) { s.OpenFileName("t", "f", "d"); }, true},
        {"SaveFileName", [](ScriptedServices& s) { s.SaveFileName("t", "f", "ven", "d"); }, true},
        {"Ask", [](ScriptedServices& s) { s.Ask("t", "q", AskButtons::YesNo); }, true},
        {"ChoosePrinter", [](ScriptedServices& s) { s.ChoosePrinter(0); }, true},
        {"BeginPrint", [](ScriptedServices& s) { s.BeginPrint(-1, PageOrientation::Portrait, "d"); }, true},
        {"SendMail", [](ScriptedServices& s) { s.SendMail("a", "s", "b", "f"); }, true},
        {"OpenUrl", [](ScriptedServices& s) { s.OpenUrl("https://x/"); }, true},
        {"OpenHelp", [](ScriptedServices& s) { s.OpenHelp("/h"); }, true},
        // A box with only OK needs no answer.
        {"ShowError", [](ScriptedServices& s) { s.ShowError("e"); }, false},
        {"ShowInformation", [](ScriptedServices& s) { s.ShowInformation("i"); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        // The kind is held as a QString so it can be compared with the kinds the double records.
        const QString kind = QString::fromLatin1(row.kind);
        ScriptedServices s;
        // Answers of every other kind are there: they must not be taken.
        if (kind != "OpenFileName") s.QueueOpenFile(QStringLiteral("x"));
        if (kind != "SaveFileName") s.QueueSaveFile(QStringLiteral("x"));
        if (kind != "Ask") s.QueueAnswer(Answer::Yes);
        if (kind != "ChoosePrinter") s.QueuePrinterChoice(0);
        if (kind != "BeginPrint") s.QueuePrintRefused();
        if (kind != "SendMail") s.QueueMailResult(0);
        // OpenUrl and OpenHelp share one queue, so it is left empty when either of them is the row
        // under test.
        if (kind != "OpenUrl" && kind != "OpenHelp") s.QueueOpenResult(true);
        // This count is taken before the call. Comparing it after the call proves that neither the
        // failing dialog nor an OK-only box took an answer meant for another kind.
        const std::size_t queued = s.PendingAnswers();
        bool threw = false;
        try {
            row.call(s);
        } catch (const UnscriptedCall& e) {
            threw = true;
            // The message must contain the kind, so a failing test tells which dialog was left
            // unscripted.
            EXPECT_NE(std::string(e.what()).find(row.kind), std::string::npos) << e.what();
        }
        EXPECT_EQ(threw, row.throws);
        // ShowError and ShowInformation never count as unanswered, because they need no answer.
        EXPECT_EQ(s.Unanswered(), row.throws ? 1 : 0);
        // A call that throws is still recorded, here as the only entry.
        EXPECT_EQ(s.Kinds(), QStringList{kind});
        EXPECT_EQ(s.PendingAnswers(), queued);
    }
}

// A queued answer must fit the buttons offered. Cancel is no answer to a Yes/No question, so the
// call throws UnscriptedCall.
TEST(ScriptedServices, CancelIsNoAnswerToAYesNoQuestion) {
    ScriptedServices s;
    s.QueueAnswer(Answer::Cancel);
    EXPECT_THROW(s.Ask("t", "q", AskButtons::YesNo), UnscriptedCall);
}

// ScopedProcessServices makes s the process services for its scope. RunGuarded runs a handler,
// returns false when it throws, and the message of the exception lands in the services' Errors.
TEST(ScriptedServices, ErrorsOfGuardedHandlersReachTheProcessServices) {
    auto s = std::make_shared<ScriptedServices>();
    {
        qtapp::ScopedProcessServices use(s);
        EXPECT_EQ(&qtapp::ProcessServices(), s.get());
        // RangeError's message, "Range check error", becomes the first recorded error.
        EXPECT_FALSE(qtapp::RunGuarded([] { throw rtl::RangeError(); }));
        // A handler that asks an unscripted question ends at once, and says why.
        EXPECT_FALSE(qtapp::RunGuarded(
            [&] { qtapp::ProcessServices().Ask("", "Do you want to save the Venue ?", AskButtons::YesNoCancel); }));
    }
    // Once the scope ends, ProcessServices returns some other services, so later code no longer
    // reaches s.
    EXPECT_NE(&qtapp::ProcessServices(), s.get());
    ASSERT_EQ(s->Errors().size(), 2);
    EXPECT_EQ(s->Errors()[0], "Range check error");
    EXPECT_TRUE(s->Errors()[1].startsWith("ScriptedServices: no answer queued for Ask(")) << s->Errors()[1].toStdString();
    EXPECT_EQ(s->Unanswered(), 1);
}

// Each row draws on the first page, adds newPages more pages, then ends, aborts or throws. An
// ended job has newPages + 1 pages; for example, 2 new pages give 3. An aborted or failed job
// leaves no file.
TEST(ScriptedServices, PrintJobsWriteRealPagesAndRecordTheirSteps) {
    enum class Finish { End, Abort, Throw };
    struct Row {
        const char* name;
        int newPages;
        Finish finish;
        int pagesInFile;  // -1: no file left
        QStringList kinds;
    };
    const Row rows[] = {
        {"three pages", 2, Finish::End, 3,
         {"BeginPrint", "PrintJob.NewPage", "PrintJob.NewPage", "PrintJob.End"}},
        {"one page", 0, Finish::End, 1, {"BeginPrint", "PrintJob.End"}},
        {"aborted", 1, Finish::Abort, -1, {"BeginPrint", "PrintJob.NewPage", "PrintJob.Abort"}},
        {"drawing failed", 1, Finish::Throw, -1, {"BeginPrint", "PrintJob.NewPage", "PrintJob.Abort"}},
    };
    ScratchFolder dir;
    ASSERT_TRUE(dir.Ok());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedServices s;
        const QString path = dir.Path(QString::fromLatin1(row.name) + ".pdf");
        // The next BeginPrint is answered with a job that writes PDF pages to this path.
        s.QueuePrintToPdf(path);
        try {
            std::unique_ptr<qtapp::PrintJob> job = s.BeginPrint(-1, PageOrientation::Portrait, "Venue");
            ASSERT_NE(job, nullptr);
            job->Canvas().Rectangle(10, 10, 200, 200);
            for (int i = 0; i < row.newPages; ++i) {
                EXPECT_TRUE(job->NewPage());
                job->Canvas().TextOut(100, 100, "page");
            }
            switch (row.finish) {
                case Finish::End: EXPECT_TRUE(job->End()); break;
                case Finish::Abort: job->Abort(); break;
                // The throw leaves the try block with the job unfinished. Destroying the job then
                // records PrintJob.Abort, as the expected kinds of the "drawing failed" row show.
                case Finish::Throw: throw rtl::RangeError();
            }
        } catch (const rtl::RangeError&) {
        }
        EXPECT_EQ(s.Kinds(), row.kinds);
        if (row.pagesInFile < 0)
            EXPECT_FALSE(QFile::exists(path));
        else
            EXPECT_EQ(PdfPageCount(path), row.pagesInFile);
    }
}

// The first BeginPrint takes the refusal and returns null without a message. The second takes the
// folder path, cannot open it as a file, reports that with ShowError and returns null.
TEST(ScriptedServices, APrintJobRefusedOrUnwritableGivesNoJob) {
    ScratchFolder dir;
    ScriptedServices s;
    s.QueuePrintRefused();
    s.QueuePrintToPdf(dir.Dir());  // a folder cannot be written as a file
    EXPECT_EQ(s.BeginPrint(0, PageOrientation::Landscape, "Array"), nullptr);
    EXPECT_EQ(s.BeginPrint(0, PageOrientation::Landscape, "Array"), nullptr);
    EXPECT_EQ(s.Kinds(), (QStringList{"BeginPrint", "BeginPrint", "ShowError"}));
    // The print arguments are recorded as the printer index, the orientation by name, and the
    // title.
    EXPECT_EQ(s.Calls()[0].args, (QStringList{"0", "Landscape", "Array"}));
    EXPECT_EQ(s.Errors(), QStringList{"File access denied: it is a folder, not a file (" + dir.Dir() + ")"});
    // The failed job did not touch the folder given as its path.
    EXPECT_TRUE(QFileInfo(dir.Dir()).isDir());
}
