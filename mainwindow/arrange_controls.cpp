// Places, sizes and font sizes of every control, in proportion to the inner
// size. The pass may re-enter itself: a size assignment to the window raises
// Resize at once, and the nested pass lays the window out for the new size.
#include "mainwindow/frm_sovaki.h"
#include "mainwindow/layout_metrics.h"
#include "ports/error.h"

namespace sovaki {
namespace {

void PlaceButton(toolkit::CommandButton& button, int32_t fontSize, int32_t left, int32_t top,
                 int32_t width, int32_t height) {
  button.SetFontSize(fontSize);
  button.SetBounds(static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                   static_cast<float>(height));
}

}  // namespace

void frmSovaki::ArrangeControls() {
  try {
    ArrangeControlsPass();
  } catch (const ports::Error& error) {
    if (error.Number() != ports::kInvalidPropertyValue) return;
    // Too narrow for its height: widen the window; the nested pass lays it
    // out.
    try {
      SetWidth(Width() - ScaleWidth() + WidenedInnerWidth(ScaleHeight()));
    } catch (const ports::Error&) {
      // The window cannot be sized now; it is laid out on its next Resize.
    }
  }
}

void frmSovaki::ArrangeControlsPass() {
  if (ScaleHeight() < kMinimumInnerHeight) {
    SetHeight(Height() - ScaleHeight() + kMinimumInnerHeight);
  }

  const LayoutMetrics m = ComputeLayoutMetrics(ScaleWidth(), ScaleHeight(), state_.WeekdayMode);

  PlaceButton(*cmdKongetu, m.ButtonFontSize, 0, 0, m.ButtonWidth, m.TallButtonHeight);
  PlaceButton(*cmdZennen, m.ButtonFontSize, m.ButtonWidth, 0, m.ButtonWidth, m.RowHeight);
  PlaceButton(*cmdZengetu, m.ButtonFontSize, m.ButtonWidth, m.RowHeight, m.ButtonWidth,
              m.RowHeight);
  PlaceButton(*cmdYokunen, m.ButtonFontSize, m.ForwardButtonsLeft, 0, m.ButtonWidth, m.RowHeight);
  PlaceButton(*cmdYokugetu, m.ButtonFontSize, m.ForwardButtonsLeft, m.RowHeight, m.ButtonWidth,
              m.RowHeight);
  PlaceButton(*cmdSitiyo, m.ButtonFontSize, m.WeekdayButtonLeft, 0, m.ButtonWidth,
              m.TallButtonHeight);

  shpNengetu->SetWidth(static_cast<float>(m.InnerWidth));
  shpNengetu->SetHeight(static_cast<float>(m.BandHeight));

  lblNen->SetFontSize(m.TitleFontSize);
  lblNen->SetWidth(static_cast<float>(m.InnerWidth));
  lblNen->SetHeight(static_cast<float>(m.RowHeight));

  lblGetu->SetFontSize(m.TitleFontSize);
  lblGetu->SetTop(static_cast<float>(m.MonthLabelTop));
  lblGetu->SetWidth(static_cast<float>(m.InnerWidth));
  lblGetu->SetHeight(static_cast<float>(m.RowHeight));

  for (int i = 0; i < 6; ++i) {
    toolkit::Label& heading = *lblRY[i];
    heading.SetHeight(static_cast<float>(m.RowHeight));
    heading.SetWidth(static_cast<float>(m.ColumnWidth));
    heading.SetLeft(static_cast<float>(m.ColumnLeft(i)));
    heading.SetTop(static_cast<float>(m.HeadingTop));
    heading.SetFontSize(m.HeadingFontSize);
  }

  for (int i = 0; i < 42; ++i) {
    const int row = i / 6;
    const float left = static_cast<float>(m.ColumnLeft(i % 6));
    toolkit::PaintedLabel& number = *lblHN[i];
    number.SetHeight(static_cast<float>(m.CellHeight));
    number.SetWidth(static_cast<float>(m.ColumnWidth));
    number.SetLeft(left);
    number.SetTop(static_cast<float>(m.CellTop(row)));
    number.SetFontSize(m.NumberFontSize);

    toolkit::PaintedLabel& weekday = *lblSY[i];
    weekday.SetHeight(static_cast<float>(m.CellHeight));
    weekday.SetWidth(static_cast<float>(m.ColumnWidth));
    weekday.SetLeft(left);
    weekday.SetTop(static_cast<float>(m.WeekdayNameTop(row)));
    weekday.SetFontSize(m.WeekdayNameFontSize);
  }

  // The cells' canvas and the focus layer cover the inner area; the frame
  // follows the cells.
  dayLabels->SetBounds(0, 0, static_cast<float>(m.InnerWidth), static_cast<float>(m.InnerHeight));
  grdHi->SetBounds(0, 0, static_cast<float>(m.InnerWidth), static_cast<float>(m.InnerHeight));
}

}  // namespace sovaki
