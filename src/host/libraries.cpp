#include "tavrin/host/libraries.h"

#include <filesystem>
#include <mutex>

#include "host/failure.h"
#include "tavrin/platform/activation.h"
#include "tavrin/platform/module.h"

namespace tavrin {
namespace {

std::mutex registrationMutex;
bool registered = false;

void Register(const std::filesystem::path& server) {
  Check(RegisterServerForProcess(ToUtf16(server.native()).c_str()));
}

}  // namespace

HRESULT RegisterLibrariesForProcess() {
  return EntryPoint([] {
    const std::scoped_lock lock(registrationMutex);
    if (registered) return;
    const std::filesystem::path folder = std::filesystem::path(ToUtf8(ModulePathOf(&registered))).parent_path();
    Register(folder / "libtavrin.so");
    const std::filesystem::path siblings = folder / "libtavrin_siblings.so";
    if (std::error_code ignored; std::filesystem::exists(siblings, ignored)) Register(siblings);
    registered = true;
  });
}

}  // namespace tavrin
