#include <string>

#include "framework/server/module.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/registry.h"
#include "tavrin/platform/text.h"

namespace tavrin {
namespace {

constexpr RegistryRow withProgID[] = {
    {u"CLSID", nullptr, nullptr, RegistryRowKind::neverRemove},
    {u"CLSID\\%ClassUUID%", nullptr, u"%HelpString%", RegistryRowKind::forceRemove},
    {u"CLSID\\%ClassUUID%\\Programmable", nullptr, nullptr, RegistryRowKind::forceRemove},
    {u"CLSID\\%ClassUUID%\\InprocServer32", nullptr, u"%MODULE%"},
    {u"CLSID\\%ClassUUID%\\InprocServer32", u"ThreadingModel", u"Both"},
    {u"CLSID\\%ClassUUID%\\TypeLib", nullptr, u"%TypeLibUUID%"},
    {u"CLSID\\%ClassUUID%\\Version", nullptr, u"%TypeLibVersion%"},
    // The last three rows are the ProgID's.
    {u"CLSID\\%ClassUUID%\\ProgID", nullptr, u"%ProgID%"},
    {u"%ProgID%", nullptr, u"%HelpString%"},
    {u"%ProgID%\\CLSID", nullptr, u"%ClassUUID%"},
};
constexpr auto withoutProgID = std::span(withProgID).first(std::size(withProgID) - 3);

void UpdateRegistry(const Library& library, BOOL registering) {
  const std::u16string libraryId = GuidText(library.id);
  for (const ObjectMapEntry entry : library.objectMap) {
    const ClassInfo& info = entry().info();
    const CoClass& coclass = info.coclass;
    const std::u16string classId = GuidText(coclass.id);
    const std::u16string help = coclass.registryHelp ? coclass.registryHelp : coclass.name + std::u16string(u" Class");
    const RegistryVariable variables[] = {
        {u"ClassUUID", classId},     {u"HelpString", help},    {u"TypeLibVersion", u"13.0"},
        {u"TypeLibUUID", libraryId}, {u"ProgID", info.progId},
    };
    const RegistryScript script = {coclass.registersProgID ? withProgID : withoutProgID, variables, &withProgID};
    Check(RunRegistryScript(&script, registering));
  }
}

}  // namespace

void RegisterModule() {
  for (const Library& library : ServedLibraries()) {
    UpdateRegistry(library, TRUE);
    Check(RegisterTypeLib(ModuleTypeLibrary(library), ModulePathOf(&withProgID).c_str(), nullptr));
  }
}

void UnregisterModule() {
  for (const Library& library : ServedLibraries()) {
    UpdateRegistry(library, FALSE);
    constexpr TypeLibraryDescription usual;
    Check(UnRegisterTypeLib(library.id, usual.majorVersion, usual.minorVersion, usual.locale, SYS_WIN64));
  }
}

bool ReregisterOtherView(REFCLSID classId) {
  const std::u16string key = u"CLSID\\" + GuidText(classId) + u"\\InprocServer32";
  for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
    if (const auto server = ReadRegistryText(key, nullptr, view)) {
      const LPCOLESTR arguments[] = {u"/s", server->c_str()};
      RunRegistrationTool(arguments, std::size(arguments));
      return true;
    }
  }
  return false;
}

}  // namespace tavrin
