/*
 * Answers system calls from constant tables: the text for an error code, the language of the
 * environment's locale and one stock font. FormatMessageW writes into the caller's buffer or into
 * a CoTaskMemAlloc block, which LocalFree gives back. GetStockObject hands out the font's address
 * as its handle, and GetObjectW knows the font by that address.
 */
#include "tavrin/platform/system.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tavrin/platform/memory.h"

namespace tavrin {
namespace {

struct Message {
  HRESULT code;
  std::u16string_view text;
};

// Searched from the front, so a second entry with the same code would not be found. The texts have
// no line end; FormatMessageW adds it.
constexpr Message messages[] = {
    {S_OK, u"The operation completed successfully."},
    {S_FALSE, u"Incorrect function."},
    {E_NOTIMPL, u"Not implemented"},
    {E_NOINTERFACE, u"No such interface supported"},
    {E_POINTER, u"Invalid pointer"},
    {E_FAIL, u"Unspecified error"},
    {E_UNEXPECTED, u"Catastrophic failure"},
    {DISP_E_UNKNOWNINTERFACE, u"Unknown interface."},
    {DISP_E_MEMBERNOTFOUND, u"Member not found."},
    {DISP_E_PARAMNOTFOUND, u"Parameter not found."},
    {DISP_E_TYPEMISMATCH, u"Type mismatch."},
    {DISP_E_UNKNOWNNAME, u"Unknown name."},
    {DISP_E_NONAMEDARGS, u"No named arguments."},
    {DISP_E_BADVARTYPE, u"Bad variable type."},
    {DISP_E_EXCEPTION, u"Exception occurred."},
    {DISP_E_OVERFLOW, u"Out of present range."},
    {DISP_E_BADINDEX, u"Invalid index."},
    {DISP_E_ARRAYISLOCKED, u"Memory is locked."},
    {DISP_E_BADPARAMCOUNT, u"Invalid number of parameters."},
    {DISP_E_PARAMNOTOPTIONAL, u"Parameter not optional."},
    {TYPE_E_REGISTRYACCESS, u"Error accessing the OLE registry."},
    {TYPE_E_LIBNOTREGISTERED, u"Library not registered."},
    {TYPE_E_ELEMENTNOTFOUND, u"Element not found."},
    {TYPE_E_CANTLOADLIBRARY, u"Error loading type library/DLL."},
    {CLASS_E_NOAGGREGATION, u"Class does not support aggregation (or class object is remote)"},
    {CLASS_E_CLASSNOTAVAILABLE, u"ClassFactory cannot supply requested class"},
    {REGDB_E_READREGDB, u"Could not read key from registry"},
    {REGDB_E_WRITEREGDB, u"Could not write key to registry"},
    {REGDB_E_CLASSNOTREG, u"Class not registered"},
    {CO_E_NOTINITIALIZED, u"CoInitialize has not been called."},
    {CO_E_CLASSSTRING, u"Invalid class string"},
    {CO_E_DLLNOTFOUND, u"DLL for class not found"},
    {CO_E_ERRORINDLL, u"Error in the DLL"},
    {E_ACCESSDENIED, u"Access is denied."},
    {E_OUTOFMEMORY, u"Not enough memory resources are available to complete this operation."},
    {E_INVALIDARG, u"The parameter is incorrect."},
};

struct Language {
  std::string_view name;
  LANGID id;
};

// A territory stands before its language's default.
constexpr Language languages[] = {
    {"de", 0x0407}, {"en_GB", 0x0809}, {"en", 0x0409},    {"es", 0x0C0A}, {"fr", 0x040C},    {"it", 0x0410},
    {"ja", 0x0411}, {"ko", 0x0412},    {"nl", 0x0413},    {"pl", 0x0415}, {"pt_BR", 0x0416}, {"pt", 0x0816},
    {"ru", 0x0419}, {"sv", 0x041D},    {"zh_TW", 0x0404}, {"zh", 0x0804},
};
constexpr LANGID fallbackLanguage = 0x0409;

// Of the form language_TERRITORY.codeset@modifier, or empty.
std::string_view UserLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // An empty variable counts as unset. The view points into the environment, so it holds until
    // that changes.
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

// The face is the generic family, which every font configuration maps to an installed one.
constexpr LOGFONTW defaultGuiFont = {-11, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0, u"Sans"};

}  // namespace
}  // namespace tavrin

using namespace tavrin;

DWORD FormatMessageW(DWORD flags, const void* /*source*/, DWORD messageId, DWORD /*language*/, LPOLESTR buffer,
                     DWORD capacity, void* /*arguments*/) {
  // The code arrives unsigned; as an HRESULT a failure is negative, like those in the table.
  const Message* message = std::ranges::find(messages, static_cast<HRESULT>(messageId), &Message::code);
  if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || !buffer || message == std::end(messages)) return 0;
  constexpr OLECHAR ending[] = u"\r\n";
  // Counts the terminator: "Type mismatch." has 14 characters and needs 17, of which the return
  // value reports 16.
  const std::size_t size = message->text.size() + std::size(ending);
  if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    // With this flag the argument is really the address of a pointer. Repointing `buffer` lets the
    // copy below serve both cases, and the capacity is not looked at.
    auto* result = reinterpret_cast<LPOLESTR*>(buffer);
    buffer = *result = static_cast<LPOLESTR>(CoTaskMemAlloc(size * sizeof(OLECHAR)));
    if (!buffer) return 0;
  } else if (capacity < size) {
    // Nothing is written to a buffer that is too small, not even a part of the text.
    return 0;
  }
  std::ranges::copy(ending, std::ranges::copy(message->text, buffer).out);
  return static_cast<DWORD>(size - 1);
}

void* LocalFree(void* block) {
  CoTaskMemFree(block);
  return nullptr;
}

LANGID GetUserDefaultLangID() {
  std::string_view name = UserLocaleName();
  name = name.substr(0, name.find_first_of(".@"));
  const std::string_view withoutTerritory = name.substr(0, name.find('_'));
  // Both names are compared at each entry, so the order of the table decides: "pt_BR.UTF-8" stops
  // at pt_BR, while "pt_PT" passes it and stops at pt.
  for (const Language& language : languages) {
    if (language.name == name || language.name == withoutTerritory) return language.id;
  }
  return fallbackLanguage;
}

HGDIOBJ GetStockObject(INT kind) { return kind == DEFAULT_GUI_FONT ? &defaultGuiFont : nullptr; }

INT GetObjectW(HGDIOBJ object, INT bytes, void* description) {
  constexpr INT size = sizeof defaultGuiFont;
  if (object != &defaultGuiFont) return 0;
  // Null asks for the size that a full description needs.
  if (!description) return size;
  // A negative size becomes 0 rather than a huge count for memcpy, and a larger one stops at the
  // end of the font. A smaller one gets just the first bytes.
  bytes = std::clamp(bytes, 0, size);
  std::memcpy(description, &defaultGuiFont, bytes);
  return bytes;
}
