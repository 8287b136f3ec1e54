// The About box: title, version, platform and copyright, an OK button and a
// button that starts the system-information tool. It is loaded anew for
// every showing.
#pragma once

#include <array>

#include "about/sys_info.h"
#include "toolkit/command_button.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/picture.h"

namespace sovaki {

class frmSovakiAbout final : public toolkit::Form {
  Q_OBJECT

 public:
  explicit frmSovakiAbout(const SysInfoServices& services);

  toolkit::Picture* picIcon;
  toolkit::Label* lblTitle;
  toolkit::Label* lblVersion;
  toolkit::Label* lblOS;
  toolkit::Label* lblDescription;
  std::array<toolkit::Line*, 2> Line1;
  toolkit::CommandButton* cmdOK;
  toolkit::CommandButton* cmdSysInfo;

 protected:
  void Load() override;

 private:
  const SysInfoServices& services_;
};

}  // namespace sovaki
