/*
 * Builds the About dialog in its constructor: icon, labels, separator and two buttons, with the
 * platform line worked out from the system's name. The version number is filled in separately by
 * Load. One button unloads the form; the other passes the stored services to StartSysInfo, which
 * also reports a failed launch.
 */
#include "about/frm_sovaki_about.h"

#include <QApplication>

#include "about/platform_line.h"
#include "about/program_icon.h"
#include "about/system_name.h"
#include "ports/faces.h"
#include "toolkit/new_controls.h"
#include "toolkit/qt_color.h"

namespace sovaki {
namespace {

const ports::Font kTitleFace{std::string(ports::kGothic), 12.75, true, false};
const ports::Font kTextFace{std::string(ports::kArial), 11.25, false, false};
const ports::Font kOkFace{std::string(ports::kArial), 9, false, false};

constexpr uint32_t kEtchShadow = 0x00808080;
constexpr uint32_t kEtchLight = 0x00FFFFFF;

constexpr float kButtonLeft = 3240;
constexpr float kButtonWidth = 1590;
constexpr float kButtonHeight = 315;

// Read when called, not kept as a constant like the faces above: main sets the application font
// through SetUpApplicationLook, long after namespace-scope constants are initialised.
ports::Font DefaultFace() {
  const QFont font = QApplication::font();
  return {font.family().toStdString(), font.pointSizeF(), false, false};
}

}  // namespace

// `services` is kept by reference and used again at a click, so it must outlive the form.
frmSovakiAbout::frmSovakiAbout(const SysInfoServices& services) : services_(services) {
  setObjectName("frmSovakiAbout");
  SetCaption("Sovakiのバージョン情報");
  SetBackColor(ports::kSystemButtonFace);
  SetFixedDialogBorder();
  QWidget* client = Client();

  picIcon = new toolkit::Picture(client, ProgramIcon().pixmap(32, 32), 300, 300);
  picIcon->setObjectName("picIcon");
  lblTitle = toolkit::NewLabel(client, "lblTitle", "Sovaki", kTitleFace, 1050, 150, 3765, 360);
  lblVersion = toolkit::NewLabel(client, "lblVersion", "Version", kTextFace, 1080, 480, 3045, 360);
  lblOS = toolkit::NewLabel(client, "lblOS", "", kTextFace, 1080, 720, 3045, 360);
  // Named by the running system itself: a fixed name would be wrong on
  // every other system. A name too long for the label is shown shortened,
  // and read out and shown on hover whole.
  const QString system = SystemName(services_.Registry);
  // Measured with the face the label was made with and the label's own width; with any other, the
  // text could overrun the label or be shortened needlessly.
  lblOS->SetCaption(PlatformLine(system, toolkit::ToQFont(kTextFace), lblOS->width()));
  lblOS->SetAccessibleName(PlatformText(system));
  lblOS->SetToolTipText(PlatformText(system));
  lblDescription = toolkit::NewLabel(client, "lblDescription", "© 2026 The Sovaki authors",
                                     kTextFace, 1080, 960, 3405, 360);
  // Grey above white: one etched separator.
  Line1[1] = new toolkit::Line(client, 120, 1305, 4815, 1305, kEtchShadow, 1);
  Line1[1]->setObjectName("Line1_1");
  Line1[0] = new toolkit::Line(client, 120, 1320, 4815, 1320, kEtchLight, 2);
  Line1[0]->setObjectName("Line1_0");

  cmdOK = toolkit::NewButton(client, "cmdOK", "OK", kOkFace, kButtonLeft, 1455, kButtonWidth,
                             kButtonHeight);
  cmdOK->setFocusPolicy(Qt::StrongFocus);
  cmdOK->SetDefault();
  cmdOK->SetCancel();
  cmdOK->Click = [this] { Unload(); };
  cmdSysInfo = toolkit::NewButton(client, "cmdSysInfo", "システム情報(&S)...", DefaultFace(),
                                  kButtonLeft, 1860, kButtonWidth, kButtonHeight);
  cmdSysInfo->setFocusPolicy(Qt::StrongFocus);
  cmdSysInfo->Click = [this] { StartSysInfo(services_); };

  // The separator ends at 4815, leaving the same 120 on the right as on the left; the lower button
  // ends at 1860 + 315 = 2175, within the height.
  SetInnerSize(4935, 2280);
}

void frmSovakiAbout::Load() { lblVersion->SetCaption("Version " SOVAKI_VERSION); }

}  // namespace sovaki
