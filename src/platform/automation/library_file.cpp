#include "platform/automation/library_file.h"

#include <algorithm>
#include <charconv>

#include "platform/automation/descriptors.h"
#include "platform/automation/library_registration.h"
#include "platform/automation/standard_library.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/text.h"

namespace tavrin::automation {
namespace {

// Takes a final backslash and number off a path. Without them the number is 1.
std::size_t TakeLibraryNumber(std::u16string_view& path) {
  const std::size_t mark = path.find_last_not_of(u"0123456789");
  if (mark == std::u16string_view::npos || mark + 1 == path.size() || path[mark] != u'\\') return 1;
  const std::string digits = ToUtf8(path.substr(mark + 1));
  path = path.substr(0, mark);
  std::size_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace

LibraryFile::LibraryFile(std::u16string_view path) {
  number_ = TakeLibraryNumber(path);
  server_ = LoadedModule(LoadLibraryW(std::u16string(path).c_str()));
  if (!server_) ThrowFailure(TYPE_E_CANTLOADLIBRARY);
  const auto getTypeLib = FindExport<decltype(DllGetTypeLib)>(server_.get(), "DllGetTypeLib");
  if (!getTypeLib) throw ComError(TYPE_E_CANTLOADLIBRARY);

  for (UINT index = 0;; ++index) {
    CComPtr<ITypeLib> answer;
    const HRESULT hr = getTypeLib(index, answer.Out());
    if (hr == TYPE_E_ELEMENTNOTFOUND) break;
    Check(hr);
    const CComQIPtr<TypeLibrary> library(answer);
    if (!library) throw ComError(TYPE_E_CANTLOADLIBRARY);
    libraries_.push_back(library->content());
  }
}

std::shared_ptr<const LibraryContent> LibraryFile::Named() const {
  if (number_ < 1 || number_ > libraries_.size()) throw ComError(TYPE_E_CANTLOADLIBRARY);
  return libraries_[number_ - 1];
}

std::shared_ptr<const LibraryContent> LibraryFile::WithId(REFGUID id) const {
  const auto found = std::ranges::find(libraries_, id, &LibraryContent::guid);
  if (found == libraries_.end()) throw ComError(TYPE_E_CANTLOADLIBRARY);
  return *found;
}

bool LibraryFile::Contains(const LibraryContent& content) const {
  return std::ranges::any_of(libraries_, [&](const auto& library) { return library.get() == &content; });
}

}  // namespace tavrin::automation

HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** library) {
  using namespace tavrin::automation;
  return HandOut(library, [&] {
    if (!path) throw tavrin::ComError(E_INVALIDARG);
    const LibraryFile file(path);
    return new TypeLibrary(file.Named(), file.server());
  });
}

HRESULT LoadRegTypeLib(REFGUID libraryId, WORD major, WORD minor, LCID locale, ITypeLib** library) {
  using namespace tavrin::automation;
  return HandOut(library, [&] {
    if (libraryId == standardLibraryId && major == standardLibraryVersion && minor == 0) {
      return CComPtr<TypeLibrary>(&StandardLibrary()).Detach();
    }
    const LibraryFile file(RegisteredLibraryPath(libraryId, major, minor, locale));
    return new TypeLibrary(file.WithId(libraryId), file.server());
  });
}
