// sovaki-cal-pdf YEAR MODE HOLIDAYS OUTPUT: the year sheet that the window prints,
// drawn by the same printing code on the same printer class in the same
// faces, into a PDF. sovaki-cal starts it for --pdf once the command line
// has been checked, so that the text forms never load Qt.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "cli/output.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/qt_printer.h"
#include "ports/message_box.h"
#include "ports/print_dialog.h"
#include "printing/year_sheet.h"

namespace sovaki::cli {
namespace {

// Where this program's own one-line messages go: standard error as it was
// given. The descriptor 2 itself is pointed at /dev/null, for the libraries
// write there as they like (fontconfig's "Fontconfig error" lines, one for
// each face it looks up).
int messages = STDERR_FILENO;

// Qt's notes while it starts concern its environment, not the sheet.
bool qtStarting = false;

void Say(const std::string& message) { dprintf(messages, "sovaki-cal: %s\n", message.c_str()); }

// The command line has chosen the file already; there is nothing to ask.
class NoPrintDialog final : public ports::PrintDialog {
 public:
  void ShowPrinter(uint32_t) override {}
};

// What the window would show in a message box goes to standard error, on
// one line.
class MessageToStandardError final : public ports::MessageBox {
 public:
  void Show(const std::string& text, const std::string&) override {
    std::string line;
    for (const char c : text) {
      if (c != '\n') {
        line += c;
      } else if (!line.ends_with(' ')) {
        line += ' ';
      }
    }
    Say(line);
    shown_ = true;
  }
  bool Shown() const { return shown_; }

 private:
  bool shown_ = false;
};

int Fail(const std::string& message, int status) {
  Say(message);
  return status;
}

// Without a face for the Japanese texts every label, number and title would
// be drawn as a box: a sheet without text is a failure, not a sheet.
bool HasJapaneseFace() { return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty(); }

// The sheet is drawn into an anonymous memory file and only then copied to
// the output, which is written as every other form's output is: a regular
// file appears whole or not at all, and a device or pipe gets the bytes.
int Run(int16_t year, const ViewOptions& options, const std::string& path,
        bool standardOutputClosed) {
  // Standard output is /dev/null by now; a closed one is a failed write.
  if (path == "-" && standardOutputClosed) {
    return Fail(std::string("standard output: ") + std::strerror(EBADF), 1);
  }
  if (!HasJapaneseFace()) return Fail("no font for Japanese text found: the sheet needs one", 1);
  const int sheet = memfd_create("sovaki-sheet", MFD_CLOEXEC);
  if (sheet < 0) return Fail("cannot make room for the sheet", 1);
  {
    QFile file;
    if (!file.open(sheet, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
      return Fail("cannot make room for the sheet", 1);
    }
    // The title the window gives the same sheet.
    platform::QtPrinter printer(file, QStringLiteral("Sovaki-%1").arg(year));
    NoPrintDialog dialog;
    MessageToStandardError messages;
    printing::PrintYearSheet(dialog, printer, messages, year, options);
    if (messages.Shown()) return 1;
  }
  struct stat status {};
  if (fstat(sheet, &status) != 0 || status.st_size == 0) return Fail("the sheet was not drawn", 1);
  try {
    Output output(path);
    std::string chunk(64 * 1024, '\0');
    for (off_t offset = 0; offset < status.st_size;) {
      const ssize_t got = pread(sheet, chunk.data(), chunk.size(), offset);
      if (got <= 0) return Fail("the sheet could not be read back", 1);
      output.Write(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
      offset += got;
    }
    output.Commit();
  } catch (const OutputGone&) {
    return EXIT_SUCCESS;
  } catch (const OutputError& error) {
    return Fail(error.what(), 1);
  }
  return EXIT_SUCCESS;
}

// Standard error is for sovaki-cal's own one-line messages; Qt's notes on
// its environment are not the user's concern.
void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg || (type == QtCriticalMsg && !qtStarting)) {
    Say(message.toLocal8Bit().constData());
  }
}

// Qt looks for a Flatpak's marker in the runtime folder as it starts, and
// makes that folder (from XDG_RUNTIME_DIR, else under TMPDIR) where it is
// missing. Nothing here needs it: both name places where no folder can be
// made, and the notes about that are dropped.
void KeepQtFromMakingFolders() {
  setenv("XDG_RUNTIME_DIR", "/dev/null/none", 1);
  setenv("TMPDIR", "/dev/null", 1);
}

}  // namespace
}  // namespace sovaki::cli

int main(int argc, char** argv) {
  // A standard stream started closed would hand its number to the first file
  // opened here (the sheet's memory file, a font), and "-o -" would then write
  // into it; it is held by /dev/null, and a closed standard output reported.
  const bool standardOutputClosed = fcntl(STDOUT_FILENO, F_GETFD) < 0;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) < 0 && open("/dev/null", O_RDWR) != fd) return 1;
  }
  sovaki::cli::messages = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sovaki::cli::messages < 0 || null < 0 || dup2(null, STDERR_FILENO) < 0) return 1;
  close(null);
  std::signal(SIGPIPE, SIG_IGN);
  qInstallMessageHandler(sovaki::cli::DropQtNotes);
  if (argc != 5) {
    dprintf(sovaki::cli::messages,
            "usage: sovaki-cal-pdf YEAR MODE HOLIDAYS OUTPUT (started by sovaki-cal --pdf)\n");
    return 2;
  }
  const int year = std::atoi(argv[1]);
  const int mode = std::atoi(argv[2]);
  const std::string_view holidays = argv[3];
  if (year < sovaki::kFirstYear || year > sovaki::kLastYear || mode < 0 || mode > 2 ||
      (holidays != "0" && holidays != "1")) {
    dprintf(sovaki::cli::messages, "sovaki-cal-pdf: year %s, mode %s or holidays %s out of range\n",
            argv[1], argv[2], argv[3]);
    return 2;
  }
  sovaki::cli::KeepQtFromMakingFolders();
  sovaki::platform::InstallFontSubstitutions();
  // No window is shown: the offscreen platform needs no display and finds
  // the faces through fontconfig as the window's platform does.
  int qtArgc = 3;
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char* qtArgv[] = {argv[0], platformOption, platform, nullptr};
  sovaki::cli::qtStarting = true;
  QGuiApplication application(qtArgc, qtArgv);
  sovaki::cli::qtStarting = false;
  const sovaki::ViewOptions options{static_cast<int16_t>(mode), holidays == "1"};
  return sovaki::cli::Run(static_cast<int16_t>(year), options, argv[4], standardOutputClosed);
}
