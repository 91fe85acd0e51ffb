#pragma once

#include <string>

#include "support/objects.h"
#include "tavrin/siblings/byte_data.h"

namespace tavrin::test {

// Byte data holding what a base64 text says, loaded as a file would load it.
inline CComPtr<IKVXByteData> Bytes(const std::string& base64) {
  auto data = Create<IKVXByteData>(CLSID_ByteData);
  Ok(LoadMembers(data, "<Bytes>" + base64 + "</Bytes>", XmlPath::events));
  return data;
}

}  // namespace tavrin::test
