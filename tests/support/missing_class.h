#pragma once

#include "support/objects.h"
#include "support/scratch_registry.h"
#include "tavrin/platform/registry.h"

namespace tavrin::test {

// Takes one class out of the registry while it lives.
class MissingClass {
 public:
  explicit MissingClass(REFCLSID classId) {
    Ok(RegisterLibrariesForProcess());
    const std::u16string key = u"CLSID\\" + GuidText(classId);
    server_ = ReadRegistryText(key + u"\\InprocServer32").value();
    EXPECT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()), ERROR_SUCCESS);
  }
  ~MissingClass() { EXPECT_EQ(RegisterServerForProcess(server_.c_str()), S_OK); }

 private:
  ScratchRegistry registry_;
  std::u16string server_;
};

}  // namespace tavrin::test
