/*
 * Reads texts from a file into a map keyed by id and primary language, and looks them up for the
 * calling thread. The thread's locale is a thread-local value that ThreadInitialize swaps in and
 * ThreadUninitialize puts back. Separately, SResString fills arguments into a format.
 */
#include "utility/resources.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "tavrin/platform/system.h"
#include "tavrin/platform/text.h"

namespace ZIRod500 {
namespace {

constexpr WORD english = 0x09;

thread_local LCID threadLocale = 0;  // 0 stands for the user's.

}  // namespace

SResCollection::SResCollection(std::istream& file) {
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    fields.imbue(std::locale::classic());
    DWORD id = 0;
    WORD language = 0;
    std::string text;
    // Stopping at the carriage return drops it from a CRLF line. A line without text fails here
    // and is skipped.
    if (std::getline(fields >> id >> std::hex >> language >> std::ws, text, '\r')) {
      // For a repeated id and language the first line wins.
      texts_.try_emplace({id, language}, tavrin::ToUtf16(text));
    }
  }
}

bool SResCollection::LoadString(DWORD id, SWCharString& text) const {
  const LANGID language = threadLocale ? static_cast<LANGID>(threadLocale) : GetUserDefaultLangID();
  auto found = texts_.find({id, PRIMARYLANGID(language)});
  if (found == texts_.end()) found = texts_.find({id, english});
  if (found == texts_.end()) return false;
  text = found->second;
  return true;
}

CSmartRefCountPtr<SResCollection> SResManager::GetCollection(std::u16string_view name, std::u16string_view folder,
                                                             HMODULE /*module*/) noexcept {
  try {
    std::ifstream file(tavrin::ToUtf8(folder) + (folder.empty() ? "" : "/") + tavrin::ToUtf8(name) + ".strings");
    return file ? std::make_shared<SResCollection>(file) : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool SResManager::ThreadInitialize(LCID locale, Cookie& cookie) noexcept {
  // The cookie is the previous locale, so nested pairs must be undone in reverse order.
  cookie = std::exchange(threadLocale, locale);
  return true;
}

void SResManager::ThreadUninitialize(Cookie cookie) noexcept { threadLocale = cookie; }

SResString::operator SWCharString() const {
  SWCharString text;
  for (std::size_t i = 0; i < format_.size(); ++i) {
    // At the last character this reads the string's terminating null, which is in range.
    const SChar_t next = format_[i + 1];
    // A character below "1" wraps to a huge index and fails the size test. Only one digit counts,
    // so "%10" is the first argument and a "0".
    const auto argument = static_cast<std::size_t>(next - u'1');
    if (format_[i] == marker_ && next <= u'9' && argument < arguments_.size()) {
      text += arguments_[argument];
      ++i;
    } else {
      text += format_[i];
    }
  }
  return text;
}

}  // namespace ZIRod500
