// Text to node tree and back. Both throw.
#pragma once

#include <string_view>

#include "tavrin/host/xml.h"

namespace tavrin {

CComPtr<IXMLDOMDocument> ReadTree(std::string_view text);
void WriteTree(IXMLDOMNode& node, XmlTextSink sink, void* state);

}  // namespace tavrin
