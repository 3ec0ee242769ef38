/*
 * Carries out the program's dealings with the desktop on Qt: file dialogs, message boxes, choosing
 * a printer, print jobs, handing a mail to the mail program and opening addresses and help files.
 * A print job owns its paged device (a QPrinter or a QPdfWriter) and a PrinterCanvas drawing on
 * it; the job is finished once, by End, by Abort or by its destructor, and the `finished_` flag
 * turns every later call into a no-op. BeginPrint falls back to a PDF file, whose name is asked
 * for in a save dialog, when no printer is installed. Mail and addresses go through the
 * freedesktop tools xdg-email and xdg-open, run directly as separate processes with their own
 * arguments.
 */
#include "platform/qtapp/services_qt.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/core/file_errors.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qtapp/dialog_owner.h"
#include "platform/qtapp/guarded.h"

namespace qtapp {
namespace {

// Message boxes are titled with the application's display name; `fallback` is used only when no
// display name is set.
QString BoxTitle(const QString& fallback) {
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? fallback : name;
}

// Every orientation but Landscape gives Portrait.
QPageLayout::Orientation ToQt(PageOrientation o) {
    return o == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Qt's own dialog, not the desktop's: only it adds the default suffix
// before it asks whether to replace an existing file, so the question is
// always about the file that will be written.
std::optional<QString> RunFileDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog with no file or an empty name counts as cancelled, so callers see a path
    // only when there is one.
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front();
}

}  // namespace

// ---------------------------------------------------------------------------

PagedDevicePrintJob::PagedDevicePrintJob(std::unique_ptr<QPagedPaintDevice> device, QString pdfPath)
    : device_(std::move(device)),
      pdfPath_(std::move(pdfPath)),
      canvas_(std::make_unique<rtl::PrinterCanvas>(*device_)) {}

// A job dropped without End or Abort is aborted, so a half-written PDF is removed and a printer
// job is cancelled rather than printed.
PagedDevicePrintJob::~PagedDevicePrintJob() {
    if (!finished_) Abort();
}

rtl::PrinterCanvas& PagedDevicePrintJob::Canvas() { return *canvas_; }

bool PagedDevicePrintJob::IsActive() const { return canvas_->IsActive(); }

// Once the job is ended or aborted no page can be started.
bool PagedDevicePrintJob::NewPage() {
    if (finished_) return false;
    return canvas_->NewPage();
}

// `finished_` is set before any check, so even a job that never opened cannot be ended twice and
// is not aborted by the destructor. The result depends on the device: a PDF is judged by its file,
// a QPrinter by its state, and any other device counts as done.
bool PagedDevicePrintJob::End() {
    if (finished_) return false;
    finished_ = true;
    if (!canvas_->IsActive()) return false;
    canvas_->EndDocument();
    // A missing file also reports size 0, so a writer that produced nothing gives false.
    if (!pdfPath_.isEmpty()) return QFileInfo(pdfPath_).size() > 0;
    if (auto* printer = dynamic_cast<QPrinter*>(device_.get()))
        return printer->printerState() != QPrinter::Error &&
               printer->printerState() != QPrinter::Aborted;
    return true;
}

// Ending the document is still needed after the printer's abort, so that the painter on the device
// is closed.
void PagedDevicePrintJob::Abort() {
    if (finished_) return;
    finished_ = true;
    // Only a file this job opened (and so emptied) is removed: a path that
    // never opened may name someone else's file.
    const bool opened = canvas_->IsActive();
    if (auto* printer = dynamic_cast<QPrinter*>(device_.get()); printer && opened) printer->abort();
    canvas_->EndDocument();
    // Painting has ended by now, so the writer is done with the file before it is removed.
    if (opened && !pdfPath_.isEmpty()) QFile::remove(pdfPath_);
}

QString PdfFileProposal(const QString& documentName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    QString name;
    for (const QChar c : documentName) {
        const bool unfit = c.category() == QChar::Other_Control ||
                           QStringLiteral("/\\:*?\"<>|").contains(c);
        name += unfit ? QChar(u'_') : c;
    }
    // No hidden file, no name that ends in a dot or blank.
    while (!name.isEmpty() && (name.front() == u'.' || name.front().isSpace())) name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == u'.' || name.back().isSpace())) name.chop(1);
    // A name made only of dots or blanks, such as "...", ends up empty and becomes "Printed.pdf".
    if (name.isEmpty()) name = QStringLiteral("Printed");
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

// Sets up an A4 PDF with equal margins on all four sides, at kPdfResolution. It returns null, and
// writes the reason into `error` when one is given, if the writer could not open the file.
std::unique_ptr<PrintJob> StartPdfJob(const QString& path, PageOrientation orientation,
                                      const QString& documentName, QString* error) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(kPdfResolution);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), ToQt(orientation),
                                      QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                      QPageLayout::Millimeter));
    writer->setTitle(documentName);
    writer->setCreator(QApplication::applicationDisplayName());
    auto job = std::make_unique<PagedDevicePrintJob>(std::move(writer), path);
    if (!job->IsActive()) {
        // The writer says only that it failed: why is found on the disk.
        const std::string file = QFile::encodeName(path).toStdString();
        const int why = rtl::WhyCannotWrite(file);
        // A zero from WhyCannotWrite means no cause was found on the disk, so the generic message
        // is used.
        if (error)
            *error = why != 0 ? QString::fromLocal8Bit(rtl::CannotWriteError(why, file).what())
                              : QStringLiteral("Cannot write the file \"%1\".").arg(path);
        return nullptr;
    }
    return job;
}

// ---------------------------------------------------------------------------

std::shared_ptr<PlatformServices> MakeQtServices() { return std::make_shared<QtServices>(); }

std::optional<QString> QtServices::OpenFileName(const QString& title, const QString& filter,
                                                const QString& dir) {
    QFileDialog dialog(DialogOwner(), title, dir, ToQtNameFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

std::optional<QString> QtServices::SaveFileName(const QString& title, const QString& filter,
                                                const QString& defaultSuffix, const QString& dir,
                                                ReplaceQuestion replace) {
    QFileDialog dialog(DialogOwner(), title, dir, ToQtNameFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // With ReplaceQuestion::Caller the dialog does not ask about replacing a file, because the
    // caller asks that question itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, replace == ReplaceQuestion::Caller);
    return RunFileDialog(dialog);
}

void QtServices::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, BoxTitle(QStringLiteral("Error")), text, QMessageBox::Ok,
                    DialogOwner());
    box.exec();
}

void QtServices::ShowInformation(const QString& text) {
    QMessageBox box(QMessageBox::Information, BoxTitle(QStringLiteral("Information")), text,
                    QMessageBox::Ok, DialogOwner());
    box.exec();
}

// Yes is the default button. Escape, or closing the box without a button, falls to the default
// case: Cancel when it was offered, otherwise No.
Answer QtServices::Ask(const QString& title, const QString& text, AskButtons buttons) {
    const bool withCancel = buttons == AskButtons::YesNoCancel;
    QMessageBox::StandardButtons offered = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) offered |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? BoxTitle(QStringLiteral("Question")) : title,
                    text, offered, DialogOwner());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return withCancel ? Answer::Cancel : Answer::No;
    }
}

// The index counts in QPrinterInfo::availablePrinterNames(). The result is nullopt when no printer
// is installed or the dialog is cancelled. It is -1 when the printer chosen in the dialog is not
// in that list.
std::optional<int> QtServices::ChoosePrinter(int printerIndex) {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty()) {
        ShowInformation(QStringLiteral("No printer is installed: printed pages are written to a PDF file."));
        return std::nullopt;
    }
    QPrinter printer;
    // An index out of range leaves the dialog on Qt's default printer.
    if (printerIndex >= 0 && printerIndex < names.size()) printer.setPrinterName(names[printerIndex]);
    QPrintDialog dialog(&printer, DialogOwner());
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    // A choice of printer only: the print job itself draws every page.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const qsizetype chosen = names.indexOf(printer.printerName());
    return chosen < 0 ? -1 : static_cast<int>(chosen);
}

std::unique_ptr<PrintJob> QtServices::BeginPrint(int printerIndex, PageOrientation orientation,
                                                 const QString& documentName) {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    // Without printers the pages go to a PDF. A cancelled save dialog returns null without an
    // error message, because the user chose not to print.
    if (names.isEmpty()) {
        const std::optional<QString> path = SaveFileName(
            QStringLiteral("Print to a PDF file"), QStringLiteral("PDF files (*.pdf)|*.PDF"),
            QStringLiteral("pdf"), PdfFileProposal(documentName));
        if (!path) return nullptr;
        QString error;
        std::unique_ptr<PrintJob> job = StartPdfJob(*path, orientation, documentName, &error);
        if (!job) ShowError(error);
        return job;
    }
    // -1 is allowed and means the system's default printer; any other index outside the list is an
    // error.
    if (printerIndex < -1 || printerIndex >= names.size()) {
        ShowError(QStringLiteral("The chosen printer is not installed: choose one in the printer set-up."));
        return nullptr;
    }
    QString name = printerIndex >= 0 ? names[printerIndex] : QPrinterInfo::defaultPrinterName();
    // When the system names no default printer, the first installed one is used.
    if (name.isEmpty()) name = names.front();
    // The device is handed to the job, which opens it through its PrinterCanvas; IsActive tells
    // whether that worked.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(name);
    printer->setPageOrientation(ToQt(orientation));
    printer->setDocName(documentName);
    auto job = std::make_unique<PagedDevicePrintJob>(std::move(printer), QString());
    if (!job->IsActive()) {
        ShowError(QStringLiteral("The printer \"%1\" could not be started.").arg(name));
        return nullptr;
    }
    return job;
}

// Returns kMailNoHandOver when xdg-email is missing, does not start or does not exit normally. It
// returns 0 when the tool is still running after mailWaitMs_, and otherwise the tool's exit code.
int QtServices::SendMail(const QString& recipient, const QString& subject, const QString& body,
                         const QString& attachmentPath) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) return kMailNoHandOver;
    // Every text is one argument of its own: no shell ever sees them.
    QStringList arguments{QStringLiteral("--utf8")};
    if (!subject.isEmpty()) arguments << QStringLiteral("--subject") << subject;
    if (!body.isEmpty()) arguments << QStringLiteral("--body") << body;
    if (!attachmentPath.isEmpty()) arguments << QStringLiteral("--attach") << attachmentPath;
    // The recipient goes last, after all the options.
    if (!recipient.isEmpty()) arguments << recipient;

    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) return kMailNoHandOver;
    // A timeout while the process is already NotRunning means it ended in the meantime, so its
    // exit status is checked below as usual.
    if (!process->waitForFinished(mailWaitMs_)) {
        if (process->state() != QProcess::NotRunning) {
            // Still handing over: leave it running, it cleans up after itself.
            QProcess* running = process.release();
            // The QProcess leaves the unique_ptr so that it outlives this call, and it deletes
            // itself once the tool finishes.
            QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
            return 0;
        }
    }
    if (process->exitStatus() != QProcess::NormalExit) return kMailNoHandOver;
    return process->exitCode();
}

namespace {

// The desktop's opener, xdg-open, says by its exit status whether it found
// a program for the address: QDesktopServices starts it and never hears.
// The window never waits for it (it may hand the address to a browser it
// keeps in the foreground, and end only with it): its answer is heard when
// it ends, through failedLater.  An error heard more than `heardMs` after
// the start is the browser's own ending, not a failure to open.
bool OpenOnDesktop(const QUrl& url, int heardMs, std::function<void()> failedLater) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without xdg-open, Qt's result is all there is, and `failedLater` is never called.
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    auto process = std::make_unique<QProcess>();
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    // Whatever the opener says still reaches the terminal.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) return false;
    QElapsedTimer started;
    started.start();
    // Released for the same reason as in SendMail: the finished handler below deletes it.
    QProcess* running = process.release();
    QObject::connect(running, &QProcess::finished, running,
                     [running, started, heardMs, failedLater = std::move(failedLater)] {
                         const bool failed = running->exitStatus() != QProcess::NormalExit ||
                                             running->exitCode() != 0;
                         // For example, with heardMs of 3000, exit code 1 after 500 ms calls
                         // failedLater, while the same exit after 10 s is taken as the browser
                         // closing and is ignored.
                         if (failed && started.elapsed() <= heardMs && failedLater)
                             RunGuarded(failedLater);
                         running->deleteLater();
                     });
    return true;
}

}  // namespace

bool QtServices::OpenUrl(const QString& url, std::function<void()> failedLater) {
    // StrictMode rejects malformed addresses, and a text without a scheme, such as a bare host
    // name, is refused before any process starts.
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || u.scheme().isEmpty()) return false;
    return OpenOnDesktop(u, openHeardMs_, std::move(failedLater));
}

// Only an existing regular file is opened; a relative path is made absolute first, since the
// opener does not share this program's working folder.
bool QtServices::OpenHelp(const QString& path, std::function<void()> failedLater) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) return false;
    return OpenOnDesktop(QUrl::fromLocalFile(info.absoluteFilePath()), openHeardMs_,
                         std::move(failedLater));
}

}  // namespace qtapp
