// The About box's launcher of the system-information tool, whose location
// the registry holds.
#pragma once

#include <string>

#include "ports/file_system.h"
#include "ports/message_box.h"
#include "ports/program_starter.h"
#include "ports/registry.h"

namespace sovaki {

// Reads the value `SubKeyRef` of the key `KeyName` under `KeyRoot`. A string
// value gives its text, a 32-bit number value its decimal text. Returns
// false, with `KeyVal` empty, when the key or the value cannot be read or the
// value holds more than 1023 bytes; returns false with `KeyVal` as it was for
// a value of another type. Throws ports::Error when the value fills the whole buffer without a
// zero byte. The texts are bytes in the system's 8-bit code page.
bool GetKeyValue(ports::Registry& registry, ports::RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

struct SysInfoServices {
  ports::Registry& Registry;
  ports::FileSystem& FileSystem;
  ports::ProgramStarter& Starter;
  ports::MessageBox& MessageBox;
  // The desktop the program runs under, as XDG_CURRENT_DESKTOP names it
  // (colon-separated names): it decides whether the desktop's own
  // information centre is tried.
  std::string Desktop = {};
};

// Starts the system-information tool without waiting for it, or, when there is
// none or it fails to start, says so in a message box and returns once the
// message is closed.
void StartSysInfo(const SysInfoServices& services);

}  // namespace sovaki
