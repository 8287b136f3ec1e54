// sovaki-cal-pdf YEAR MODE HOLIDAYS OUTPUT: the year sheet that the window prints,
// drawn by the same printing code on the same printer class in the same
// faces, into a PDF. sovaki-cal starts it for --pdf once the command line
// has been checked, so that the text forms never load Qt.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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
    std::fprintf(stderr, "sovaki-cal: %s\n", line.c_str());
    shown_ = true;
  }
  bool Shown() const { return shown_; }

 private:
  bool shown_ = false;
};

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "sovaki-cal: %s\n", message.c_str());
  return status;
}

// The sheet is drawn into an anonymous memory file and only then copied to
// the output, which is written as every other form's output is: a regular
// file appears whole or not at all, and a device or pipe gets the bytes.
int Run(int16_t year, const ViewOptions& options, const std::string& path) {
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
// its environment (no XDG_RUNTIME_DIR, for one) are not the user's concern.
void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "sovaki-cal: %s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace
}  // namespace sovaki::cli

int main(int argc, char** argv) {
  // A standard stream started closed would hand its number to the first file
  // opened here (the sheet's memory file, a font), and "-o -" would then write
  // into it; on /dev/null the output goes nowhere, as a closed stream's does.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) < 0 && open("/dev/null", O_RDWR) != fd) return 1;
  }
  std::signal(SIGPIPE, SIG_IGN);
  qInstallMessageHandler(sovaki::cli::DropQtNotes);
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: sovaki-cal-pdf YEAR MODE HOLIDAYS OUTPUT (started by sovaki-cal --pdf)\n");
    return 2;
  }
  const int year = std::atoi(argv[1]);
  const int mode = std::atoi(argv[2]);
  const std::string_view holidays = argv[3];
  if (year < sovaki::kFirstYear || year > sovaki::kLastYear || mode < 0 || mode > 2 ||
      (holidays != "0" && holidays != "1")) {
    std::fprintf(stderr, "sovaki-cal-pdf: year %s, mode %s or holidays %s out of range\n", argv[1],
                 argv[2], argv[3]);
    return 2;
  }
  sovaki::platform::InstallFontSubstitutions();
  // No window is shown: the offscreen platform needs no display and finds
  // the faces through fontconfig as the window's platform does.
  int qtArgc = 3;
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char* qtArgv[] = {argv[0], platformOption, platform, nullptr};
  QGuiApplication application(qtArgc, qtArgv);
  const sovaki::ViewOptions options{static_cast<int16_t>(mode), holidays == "1"};
  return sovaki::cli::Run(static_cast<int16_t>(year), options, argv[4]);
}
