// A Qt printer that prints to a PDF file in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "platform/qt/qt_printer.h"

namespace sovaki::printing {

class QtPrinterTest : public ::testing::Test {
 protected:
  QtPrinterTest() { printer_.Device().setOutputFileName(file_); }

  QTemporaryDir dir_;
  const QString file_ = dir_.filePath("sheet.pdf");
  platform::QtPrinter printer_;
};

}  // namespace sovaki::printing
