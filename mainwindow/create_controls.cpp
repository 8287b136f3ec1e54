// The controls of the main window as created. Creation order is stacking
// order: the day cells (all drawn by one widget) and headings first, today's frame over them, the
// green band above them, the white year and month on the band, and the
// buttons over everything; the day grid's focus layer, which draws only its
// focus frame, over the cells.
#include <QString>
#include <string>

#include "calendar/calendar.h"
#include "mainwindow/frm_sovaki.h"
#include "ports/faces.h"
#include "toolkit/new_controls.h"
#include "toolkit/qt_color.h"

namespace sovaki {
namespace {

constexpr uint32_t kBandGreen = 0x00008000;
constexpr uint32_t kWhite = 0x00FFFFFF;

const ports::Font kButtonFace{std::string(ports::kPropGothic), 11.25, false, false};
const ports::Font kSmallButtonFace{std::string(ports::kPropGothic), 9.75, false, false};
const ports::Font kSteppingFace{std::string(ports::kVerticalPropGothic), 9.75, false, false};
const ports::Font kTitleFace{std::string(ports::kArial), 14.25, false, false};
const ports::Font kHeadingFace{std::string(ports::kPropGothic), 12, true, false};
const ports::Font kNumberFace{std::string(ports::kArial), 9, false, false};
const ports::Font kWindowDefaultFace{std::string(ports::kPropGothic), 9, false, false};

constexpr float kHeadingLefts[6] = {120, 750, 1350, 1950, 2550, 3150};

std::string ElementName(const char* array, int index) {
  return std::string(array) + "_" + std::to_string(index);
}

}  // namespace

void frmSovaki::CreateControls() {
  QWidget* client = Client();

  dayLabels = new toolkit::PaintedLabels(client);
  dayLabels->setObjectName("dayLabels");
  for (int i = 0; i < 42; ++i) {
    lblHN[i] = dayLabels->NewLabel(ElementName("lblHN", i), "", kNumberFace, 0, 0, 615, 495);
    lblHN[i]->SetForeColor(ports::kSystemWindowText);
  }
  for (int i = 0; i < 42; ++i) {
    // The first weekday cell is created at 240, 1440, the others at the
    // origin. ArrangeControls places every cell in the window's first layout
    // pass, before the window is seen, so only the controls as created differ.
    const float left = i == 0 ? 240 : 0;
    const float top = i == 0 ? 1440 : 0;
    lblSY[i] =
        dayLabels->NewLabel(ElementName("lblSY", i), "", kWindowDefaultFace, left, top, 855, 375);
    lblSY[i]->SetForeColor(ports::kSystemWindowText);
  }
  for (int i = 0; i < 6; ++i) {
    lblRY[i] = toolkit::NewLabel(client, QString::fromStdString(ElementName("lblRY", i)),
                                 std::string(DayLabelNames[i]), kHeadingFace, kHeadingLefts[i], 735,
                                 570, 270);
  }

  shpKyo = new toolkit::Outline(client);
  shpKyo->setObjectName("shpKyo");
  shpKyo->hide();

  shpNengetu = new toolkit::Shape(client, kBandGreen);
  shpNengetu->setObjectName("shpNengetu");
  shpNengetu->SetWidth(3000);
  shpNengetu->SetHeight(600);

  lblNen = toolkit::NewLabel(client, "lblNen", "", kTitleFace, 0, 0, 1005, 330);
  lblNen->SetForeColor(kWhite);
  lblNen->SetToolTipText("年");
  lblGetu = toolkit::NewLabel(client, "lblGetu", "", kTitleFace, 0, 0, 1005, 330);
  lblGetu->SetForeColor(kWhite);
  lblGetu->SetToolTipText("月");
  // The window centres every caption, the About box none.
  for (toolkit::PaintedLabel* label : lblHN) label->SetCentred(true);
  for (toolkit::PaintedLabel* label : lblSY) label->SetCentred(true);
  for (toolkit::Label* label : lblRY) label->SetCentred(true);
  lblNen->SetCentred(true);
  lblGetu->SetCentred(true);

  cmdKongetu = toolkit::NewButton(client, "cmdKongetu", "●", kButtonFace, 0, 0, 600, 600);
  cmdKongetu->SetToolTipText("今月");
  cmdZennen = toolkit::NewButton(client, "cmdZennen", "▲", kSteppingFace, 600, 0, 600, 300);
  cmdZennen->SetToolTipText("前年");
  cmdZengetu = toolkit::NewButton(client, "cmdZengetu", "▲", kSteppingFace, 600, 300, 600, 300);
  cmdZengetu->SetToolTipText("前月");
  cmdYokunen = toolkit::NewButton(client, "cmdYokunen", "▼", kSteppingFace, 2610, 0, 600, 300);
  cmdYokunen->SetToolTipText("翌年");
  cmdYokugetu = toolkit::NewButton(client, "cmdYokugetu", "▼", kSteppingFace, 2610, 300, 600, 300);
  cmdYokugetu->SetToolTipText("翌月");
  cmdSitiyo = toolkit::NewButton(client, "cmdSitiyo", "七曜", kSmallButtonFace, 3210, 0, 600, 600);
  cmdSitiyo->SetToolTipText("日本語表示");

  // Last, so that Tab reaches it after the buttons; it covers no button.
  grdHi = new toolkit::CellGrid(client, 7, 6);
  grdHi->setObjectName("grdHi");
}

}  // namespace sovaki
