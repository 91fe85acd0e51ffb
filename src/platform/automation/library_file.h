// The type libraries in a server's file.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/automation/type_library.h"

namespace tavrin::automation {

// A loaded server and its libraries. What cannot be loaded or found throws ComError with TYPE_E_CANTLOADLIBRARY.
class LibraryFile {
 public:
  // The path may end in a backslash and the number of a library.
  explicit LibraryFile(std::u16string_view path);

  const ServerHold& server() const { return server_; }
  // The library that the path names.
  std::shared_ptr<const LibraryContent> Named() const;
  std::shared_ptr<const LibraryContent> WithId(REFGUID id) const;
  bool Contains(const LibraryContent& content) const;

 private:
  ServerHold server_;
  std::vector<std::shared_ptr<const LibraryContent>> libraries_;
  std::size_t number_ = 1;
};

}  // namespace tavrin::automation
