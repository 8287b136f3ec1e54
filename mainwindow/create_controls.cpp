// The controls of the main window as created. Creation order is stacking
// order: the day cells and headings first, today's frame over them, the
// green band above them, the white year and month on the band, and the
// buttons over everything. Each control carries its name as its object
// name, an element of a control array its index after an underscore
// (lblHN_5), so that tests, the accessibility tree and a debugger find it.
#include <QString>
#include <string>

#include "calendar/calendar.h"
#include "mainwindow/frm_sovaki.h"
#include "toolkit/qt_color.h"

namespace sovaki {
namespace {

constexpr uint32_t kBandGreen = 0x00008000;
constexpr uint32_t kWhite = 0x00FFFFFF;

const ports::Font kButtonFace{"ＭＳ Ｐゴシック", 11.25, false, false};
const ports::Font kSmallButtonFace{"ＭＳ Ｐゴシック", 9.75, false, false};
const ports::Font kSteppingFace{"@ＭＳ Ｐゴシック", 9.75, false, false};
const ports::Font kTitleFace{"Arial", 14.25, false, false};
const ports::Font kHeadingFace{"ＭＳ Ｐゴシック", 12, true, false};
const ports::Font kNumberFace{"Arial", 9, false, false};
const ports::Font kWindowDefaultFace{"ＭＳ Ｐゴシック", 9, false, false};

constexpr float kHeadingLefts[6] = {120, 750, 1350, 1950, 2550, 3150};

QString ElementName(const char* array, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

toolkit::Label* NewLabel(QWidget* parent, const QString& name, const ports::Font& font,
                         uint32_t color, float left, float top, float width, float height) {
  auto* label = new toolkit::Label(parent);
  label->setObjectName(name);
  label->SetCentred(true);
  label->SetFont(font);
  label->SetForeColor(color);
  label->SetBounds(left, top, width, height);
  return label;
}

toolkit::CommandButton* NewButton(QWidget* parent, const char* name, const std::string& caption,
                                  const ports::Font& font, const std::string& toolTip, float left,
                                  float top, float width, float height) {
  auto* button = new toolkit::CommandButton(parent, caption, font);
  button->setObjectName(name);
  button->SetToolTipText(toolTip);
  button->SetBounds(left, top, width, height);
  return button;
}

}  // namespace

void frmSovaki::CreateControls() {
  QWidget* client = Client();

  for (int i = 0; i < 42; ++i) {
    lblHN[i] = NewLabel(client, ElementName("lblHN", i), kNumberFace, ports::kSystemWindowText, 0,
                        0, 615, 495);
  }
  for (int i = 0; i < 42; ++i) {
    // The first weekday cell is created at 240, 1440, the others at the
    // origin. ArrangeControls places every cell in the window's first layout
    // pass, before the window is seen, so only the controls as created differ.
    const float left = i == 0 ? 240 : 0;
    const float top = i == 0 ? 1440 : 0;
    lblSY[i] = NewLabel(client, ElementName("lblSY", i), kWindowDefaultFace,
                        ports::kSystemWindowText, left, top, 855, 375);
  }
  for (int i = 0; i < 6; ++i) {
    lblRY[i] =
        NewLabel(client, ElementName("lblRY", i), kHeadingFace, 0, kHeadingLefts[i], 735, 570, 270);
    lblRY[i]->SetCaption(std::string(DayLabelNames[i]));
  }

  shpKyo = new toolkit::Outline(client);
  shpKyo->setObjectName("shpKyo");
  shpKyo->hide();

  shpNengetu = new toolkit::Shape(client, kBandGreen);
  shpNengetu->setObjectName("shpNengetu");
  shpNengetu->SetWidth(3000);
  shpNengetu->SetHeight(600);

  lblNen = NewLabel(client, "lblNen", kTitleFace, kWhite, 0, 0, 1005, 330);
  lblNen->SetToolTipText("年");
  lblGetu = NewLabel(client, "lblGetu", kTitleFace, kWhite, 0, 0, 1005, 330);
  lblGetu->SetToolTipText("月");

  cmdKongetu = NewButton(client, "cmdKongetu", "●", kButtonFace, "今月", 0, 0, 600, 600);
  cmdZennen = NewButton(client, "cmdZennen", "▲", kSteppingFace, "前年", 600, 0, 600, 300);
  cmdZengetu = NewButton(client, "cmdZengetu", "▲", kSteppingFace, "前月", 600, 300, 600, 300);
  cmdYokunen = NewButton(client, "cmdYokunen", "▼", kSteppingFace, "翌年", 2610, 0, 600, 300);
  cmdYokugetu = NewButton(client, "cmdYokugetu", "▼", kSteppingFace, "翌月", 2610, 300, 600, 300);
  cmdSitiyo =
      NewButton(client, "cmdSitiyo", "七曜", kSmallButtonFace, "日本語表示", 3210, 0, 600, 600);
}

}  // namespace sovaki
