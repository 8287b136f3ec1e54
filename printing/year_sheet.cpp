#include "printing/year_sheet.h"

#include <exception>
#include <string>

#include "calendar/calendar.h"
#include "ports/error.h"
#include "ports/round_half_even.h"
#include "printing/month_block.h"
#include "printing/sheet_layout.h"
#include "printing/sheet_text.h"

namespace sovaki::printing {
namespace {

// No selection and no page range to choose, copies and collation left to
// the driver, and the print-to-file box hidden where the dialog can hide it:
// on Windows. Elsewhere the dialog keeps print to file (PDF), the only way
// to print on a machine without a print queue.
constexpr uint32_t kPrintDialogFlags = ports::kPdNoSelection | ports::kPdNoPageNums |
                                       ports::kPdUseDevModeCopiesAndCollate |
                                       ports::kPdHidePrintToFile;
static_assert(kPrintDialogFlags == 1310732);

// An empty line starts the document and its page; the position it moves to
// is put back.
void OpenPage(ports::Printer& printer) {
  const auto x = static_cast<int16_t>(ports::RoundHalfEven(printer.CurrentX()));
  const auto y = static_cast<int16_t>(ports::RoundHalfEven(printer.CurrentY()));
  printer.Print("", true);
  printer.SetCurrentX(x);
  printer.SetCurrentY(y);
}

// Only the vertical position allows for the printer's unprintable margin,
// which is known once the page has begun.
void SetOrigin(ports::Printer& printer) {
  const int32_t offset = printer.GetDeviceCaps(printer.hDC(), ports::kPhysicalOffsetY);
  printer.SetScaleTop(ScaleTopFor(printer.TwipsPerPixelY(), offset));
  printer.SetScaleLeft(kScaleLeft);
}

void PrintHeading(ports::Printer& printer, int16_t year) {
  printer.SetForeColor(kHeadingColor);
  printer.SetFontName(std::string(kPropGothic));
  printer.SetFontSize(kHeadingSize);
  printer.SetCurrentX(kHeadingX);
  printer.SetCurrentY(kHeadingY);
  printer.Print(HeadingText(year), true);
}

// Without a word the user would take the sheet for printed; the reason is
// the one the printer or the file system gave.
void ReportNotPrinted(ports::MessageBox& messageBox, const std::string& reason) {
  messageBox.Show(kNotPrinted + reason, "Sovaki");
}

}  // namespace

void PrintYearSheet(ports::PrintDialog& dialog, ports::Printer& printer,
                    ports::MessageBox& messageBox, int16_t year, const ViewOptions& options) {
  try {
    printer.SetFontTransparent(true);
    dialog.ShowPrinter(kPrintDialogFlags);
    // Whatever paper the dialog chose, the sheet is A4 portrait.
    printer.SetPaperSize(ports::kPaperA4);
    printer.SetOrientation(ports::kOrientationPortrait);
    OpenPage(printer);
    SetOrigin(printer);
    PrintHeading(printer, year);
    for (int16_t month = 1; month <= 12; ++month) {
      PrintMonthBlock(printer, ComputeMonthGrid(year, month, options), options.WeekdayMode);
    }
    printer.EndDoc();
  } catch (const std::exception& error) {
    printer.Abort();
    const auto* toolkitError = dynamic_cast<const ports::Error*>(&error);
    if (!toolkitError || toolkitError->Number() != ports::kCancelError) {
      ReportNotPrinted(messageBox, error.what());
    }
  }
}

}  // namespace sovaki::printing
