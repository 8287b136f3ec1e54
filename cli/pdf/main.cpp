// sovaki-cal-pdf YEAR MODE HOLIDAYS OUTPUT: the year sheet that the window prints,
// drawn by the same printing code on the same printer class in the same
// faces, into a PDF. sovaki-cal starts it for --pdf once the command line
// has been checked, so that the text forms never load Qt.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "cli/output.h"
#include "cli/pdf/sheet_system.h"
#include "cli/process.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/qt_printer.h"
#include "ports/message_box.h"
#include "ports/print_dialog.h"
#include "printing/year_sheet.h"

namespace sovaki::cli {
namespace {

// Qt's notes while it starts concern its environment, not the sheet.
bool qtStarting = false;

void Say(const std::string& message) { sheet::WriteMessage("sovaki-cal: " + message + "\n"); }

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
  sheet::SheetMemory sheet;
  if (!sheet.Open()) return Fail("cannot make room for the sheet", 1);
  {
    // The title the window gives the same sheet.
    platform::QtPrinter printer(sheet.Device(), QStringLiteral("Sovaki-%1").arg(year));
    NoPrintDialog dialog;
    MessageToStandardError messages;
    printing::PrintYearSheet(dialog, printer, messages, year, options);
    if (messages.Shown()) return 1;
  }
  const int64_t size = sheet.Close();
  if (size <= 0) return Fail("the sheet was not drawn", 1);
  try {
    Output output(path);
    std::string chunk(64 * 1024, '\0');
    for (int64_t offset = 0; offset < size;) {
      const int64_t got = sheet.Read(offset, chunk.data(), chunk.size());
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

}  // namespace
}  // namespace sovaki::cli

int main(int argc, char** argv) {
  namespace sheet = sovaki::cli::sheet;
  bool standardOutputClosed = false;
  if (!sheet::SetUpStreams(standardOutputClosed)) return 1;
  const std::vector<std::string> arguments = sovaki::cli::StartRun(argc, argv);
  qInstallMessageHandler(sovaki::cli::DropQtNotes);
  if (arguments.size() != 4) {
    sheet::WriteMessage(
        "usage: sovaki-cal-pdf YEAR MODE HOLIDAYS OUTPUT (started by sovaki-cal --pdf)\n");
    return 2;
  }
  const int year = std::atoi(arguments[0].c_str());
  const int mode = std::atoi(arguments[1].c_str());
  const std::string_view holidays = arguments[2];
  if (year < sovaki::kFirstYear || year > sovaki::kLastYear || mode < 0 || mode > 2 ||
      (holidays != "0" && holidays != "1")) {
    sheet::WriteMessage("sovaki-cal-pdf: year " + arguments[0] + ", mode " + arguments[1] +
                        " or holidays " + arguments[2] + " out of range\n");
    return 2;
  }
  sheet::KeepQtFromMakingFolders();
  sovaki::platform::InstallFontSubstitutions();
  // No window is shown.
  int qtArgc = 3;
  char platformOption[] = "-platform";
  std::string platform = sheet::QtPlatform();
  char* qtArgv[] = {argv[0], platformOption, platform.data(), nullptr};
  sovaki::cli::qtStarting = true;
  QGuiApplication application(qtArgc, qtArgv);
  sovaki::cli::qtStarting = false;
  const sovaki::ViewOptions options{static_cast<int16_t>(mode), holidays == "1"};
  return sovaki::cli::Run(static_cast<int16_t>(year), options, arguments[3], standardOutputClosed);
}
