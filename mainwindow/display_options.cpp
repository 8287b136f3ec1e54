// The weekday-name mode, the faces of the numbers and of the headings, the
// background colour, the holidays shown red and the Saturdays blue.
#include <array>

#include "mainwindow/frm_sovaki.h"
#include "ports/error.h"
#include "ports/round_half_even.h"

namespace sovaki {
namespace {

// The tooltip names the mode the next press of the button brings.
constexpr std::array<const char*, 3> kNextModeToolTips = {"日本語表示", "英語表示", "非表示"};

constexpr uint32_t kFontDialogFlags = ports::kCfScreenFonts | ports::kCfScriptsOnly |
                                      ports::kCfLimitSize | ports::kCfForceFontExist |
                                      ports::kCfScalableOnly | ports::kCfTrueTypeOnly;
static_assert(kFontDialogFlags == 467969);

// Opens the font dialog on the face, size and style in use, with the size
// locked to it; throws when the dialog is cancelled.
ports::Font AskFont(ports::FontDialog& dialog, const ports::Font& initial) {
  ports::Font shown = initial;
  shown.Size = static_cast<float>(initial.Size);
  const auto size = static_cast<int16_t>(ports::RoundHalfEven(initial.Size));
  return dialog.ShowFont(shown, size, size, kFontDialogFlags);
}

// On a label with a widget or on a painted one.
template <typename LabelType>
void ApplyFace(LabelType& target, const ports::Font& chosen) {
  target.SetFontName(chosen.Name);
  target.SetFontBold(chosen.Bold);
  target.SetFontItalic(chosen.Italic);
}

}  // namespace

void frmSovaki::SetWeekdayMode(int16_t mode) {
  mnuNasi->SetChecked(mode == 0);
  mnuNiti->SetChecked(mode == 1);
  mnuEi->SetChecked(mode == 2);
  cmdSitiyo->SetToolTipText(kNextModeToolTips[mode]);
  state_.WeekdayMode = mode;
  // The size of the day numbers depends on the mode.
  ArrangeControls();
  ShowMonth();
}

void frmSovaki::SetShowHolidays(bool show) {
  mnuSyukuzitu->SetChecked(show);
  state_.ShowHolidays = show;
  // Only colours change, so the layout stays as it is.
  ShowMonth();
  // Its shortcut changes nothing a reader follows: say what it did.
  Announce(show ? "祝日を表示 オン" : "祝日を表示 オフ");
}

void frmSovaki::SetSaturdayBlue(bool blue) {
  mnuDoyo->SetChecked(blue);
  state_.SaturdayBlue = blue;
  ShowMonth();
}

void frmSovaki::ChooseNumberFont() {
  try {
    const ports::Font chosen = AskFont(services_.FontDialog, lblHN[0]->Font());
    for (toolkit::PaintedLabel* target : lblHN) ApplyFace(*target, chosen);
    ApplyFace(*lblNen, chosen);
    ApplyFace(*lblGetu, chosen);
  } catch (const ports::Error&) {
    // Cancelled or failed: whatever was applied before stays.
  }
}

void frmSovaki::ChooseHeadingFont() {
  try {
    const ports::Font chosen = AskFont(services_.FontDialog, lblRY[0]->Font());
    for (toolkit::Label* target : lblRY) ApplyFace(*target, chosen);
  } catch (const ports::Error&) {
    // Cancelled or failed: whatever was applied before stays.
  }
}

void frmSovaki::ChooseBackColor() {
  try {
    // Opened on the colour in use, so that confirming at once changes
    // nothing (opened on black, it would hide the numbers).
    SetBackColor(services_.ColorDialog.ShowColor(BackColor(), ports::kCcFullOpen));
    // Today's mark keeps its contrast with the new colour.
    DescribeDaysAndFrameToday();
  } catch (const ports::Error&) {
    // Cancelled: the colour stays.
  }
}

}  // namespace sovaki
