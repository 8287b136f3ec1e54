// Places, sizes and font sizes of every control, in proportion to the inner
// size. The pass may re-enter itself: a size assignment to the window raises
// Resize at once, and the nested pass lays the window out for the new size.
#include "mainwindow/frm_sovaki.h"
#include "mainwindow/layout_metrics.h"
#include "ports/error.h"

namespace sovaki {
namespace {

constexpr float kMinimumInnerHeight = 1500;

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
    // Too narrow for its height: widen the window to one fifth of its inner
    // height; the nested pass lays it out.
    try {
      SetWidth(Width() - ScaleWidth() + ScaleHeight() / 5.0f);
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
  const int32_t rowHeight = m.RowHeight;
  const int32_t buttonWidth = m.ButtonWidth;
  const int32_t rightPair = m.InnerWidth - 2 * buttonWidth;

  PlaceButton(*cmdKongetu, m.ButtonFontSize, 0, 0, buttonWidth, 2 * rowHeight);
  PlaceButton(*cmdZennen, m.ButtonFontSize, buttonWidth, 0, buttonWidth, rowHeight);
  PlaceButton(*cmdZengetu, m.ButtonFontSize, buttonWidth, rowHeight, buttonWidth, rowHeight);
  PlaceButton(*cmdYokunen, m.ButtonFontSize, rightPair, 0, buttonWidth, rowHeight);
  PlaceButton(*cmdYokugetu, m.ButtonFontSize, rightPair, rowHeight, buttonWidth, rowHeight);
  PlaceButton(*cmdSitiyo, m.ButtonFontSize, m.InnerWidth - buttonWidth, 0, buttonWidth,
              2 * rowHeight);

  shpNengetu->SetWidth(static_cast<float>(m.InnerWidth));
  shpNengetu->SetHeight(static_cast<float>(2 * rowHeight + 15));

  lblNen->SetFontSize(m.TitleFontSize);
  lblNen->SetWidth(static_cast<float>(m.InnerWidth));
  lblNen->SetHeight(static_cast<float>(rowHeight));

  lblGetu->SetFontSize(m.TitleFontSize);
  lblGetu->SetTop(static_cast<float>(rowHeight * 0.9));
  lblGetu->SetWidth(static_cast<float>(m.InnerWidth));
  lblGetu->SetHeight(static_cast<float>(rowHeight));

  for (int i = 0; i < 6; ++i) {
    toolkit::Label& heading = *lblRY[i];
    heading.SetHeight(static_cast<float>(rowHeight));
    heading.SetWidth(static_cast<float>(m.ColumnWidth));
    heading.SetLeft(static_cast<float>(m.ColumnWidth * i));
    heading.SetTop(static_cast<float>(rowHeight * 2.3));
    heading.SetFontSize(m.HeadingFontSize);
  }

  const double weekdayFontSize = m.NumberFontSize * 0.6;
  for (int i = 0; i < 42; ++i) {
    const float left = static_cast<float>(m.ColumnWidth * (i % 6));
    toolkit::Label& number = *lblHN[i];
    number.SetHeight(static_cast<float>(m.CellHeight));
    number.SetWidth(static_cast<float>(m.ColumnWidth));
    number.SetLeft(left);
    number.SetTop(static_cast<float>(m.GridTop + m.CellHeight * (i / 6)));
    number.SetFontSize(m.NumberFontSize);

    toolkit::Label& weekday = *lblSY[i];
    weekday.SetHeight(static_cast<float>(m.CellHeight));
    weekday.SetWidth(static_cast<float>(m.ColumnWidth));
    weekday.SetLeft(left);
    weekday.SetTop(static_cast<float>(number.Top() + rowHeight * 0.98));
    weekday.SetFontSize(weekdayFontSize);
  }
}

}  // namespace sovaki
