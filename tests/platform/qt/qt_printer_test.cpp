/*
 * Checks the errors the Qt printer raises, both for refused settings and for PDF files it cannot
 * write. The fixture supplies a printer aimed at a temporary folder; tests redirect its output
 * file to provoke failures. Print accepts the text in each case, and a bad path is reported only
 * by EndDoc.
 */
#include "platform/qt/qt_printer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string>

#include "ports/error.h"
#include "tests/platform/qt/printer_fixture.h"

namespace sovaki::printing {
namespace {

using ::testing::HasSubstr;

TEST_F(QtPrinterTest, FailuresRaiseTheirErrors) {
  // Gives the number of the error raised, or 0 if the operation went through.
  const auto errorOf = [](auto&& operation) {
    try {
      operation();
    } catch (const ports::Error& error) {
      return error.Number();
    }
    return 0;
  };
  EXPECT_EQ(errorOf([&] { printer_.SetPaperSize(0); }), ports::kInvalidPropertyValue);
  EXPECT_EQ(errorOf([&] { printer_.SetOrientation(3); }), ports::kInvalidPropertyValue);

  // Printing opens a document, and from then on the paper size is locked.
  printer_.Print("", true);
  EXPECT_EQ(errorOf([&] { printer_.SetPaperSize(ports::kPaperA4); }),
            ports::kInvalidInCurrentState);

  printer_.Device().setOutputFileName(dir_.filePath("missing/sheet.pdf"));
  EXPECT_EQ(errorOf([&] { printer_.EndDoc(); }), ports::kDeviceError);
}

TEST_F(QtPrinterTest, AFileThatCannotBeWrittenGivesTheSystemsReasonAndNoFile) {
  // The temporary QFile closes at the end of the statement and leaves an empty file behind.
  QFile(dir_.filePath("plain")).open(QIODevice::WriteOnly);
  QDir(dir_.path()).mkdir("folder");
  // The system's own words, in the system's language.
#ifdef _WIN32
  constexpr int kNoFolder = 3;  // ERROR_PATH_NOT_FOUND
  constexpr int kNotAFolder = 3;
#else
  constexpr int kNoFolder = ENOENT;
  constexpr int kNotAFolder = ENOTDIR;
#endif
  const struct {
    const char* file;
    std::string reason;
  } kCases[] = {
      {"missing/sheet.pdf", qt_error_string(kNoFolder).toStdString()},
      {"plain/sheet.pdf", qt_error_string(kNotAFolder).toStdString()},
      {"folder", "directory"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    const QString file = dir_.filePath(c.file);
    printer_.Device().setOutputFileName(file);
    printer_.Print("lost", false);
    try {
      printer_.EndDoc();
      ADD_FAILURE() << "no error";
    } catch (const ports::Error& error) {
      EXPECT_EQ(error.Number(), ports::kDeviceError);
      EXPECT_THAT(error.what(), HasSubstr(c.reason));
    }
    // Asks for a file, not mere existence, because in the last case the target is a folder that
    // remains.
    EXPECT_FALSE(QFileInfo(file).isFile());
  }
  // Also catches leftovers under other names, such as a partly written file.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"plain"});
}

}  // namespace
}  // namespace sovaki::printing
