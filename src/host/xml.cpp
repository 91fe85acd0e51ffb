/*
 * The entry points that save and load objects and node trees as XML. Each runs its body inside
 * EntryPoint, which gives the HRESULT, so the helpers here are free to throw. For objects,
 * options.path chooses between a document, through ISPersistXml, and a stream of events, through
 * IKVXmlSerialize. The file functions hold the whole text in memory between the file and the
 * object.
 */
#include "tavrin/host/xml.h"

#include "host/failure.h"
#include "host/persistence/document_path.h"
#include "host/persistence/event_reader.h"
#include "host/persistence/event_writer.h"
#include "host/persistence/host_context.h"
#include "host/persistence/root_element.h"
#include "host/text/tree_text.h"
#include "platform/files.h"

namespace tavrin {
namespace {

void Write(IUnknown* object, XmlOptions options, XmlTextSink sink, void* state) {
  if (options.path == XmlPath::document) {
    return WriteDocument(*AsPersistent<ISPersistXml>(object), options.flags, sink, state);
  }
  // Lives for one save, so ids start again from 1 with the next.
  SavedObjects saved;
  const auto identify = [&](IUnknown* nested) {
    // Looking for a content id writes the nested object's XML an extra time to compare it, so it
    // is done only when the flag asks for it. 0 means none.
    return ObjectIds{saved.IdOf(nested), options.flags & xmlContentReferences ? saved.ContentIdOf(nested) : 0};
  };
  WriteEvents(*AsPersistent<IKVXmlSerialize>(object), options.flags, identify, sink, state);
}

CComPtr<IUnknown> Read(std::string_view text, XmlOptions options, IUnknown* existing) {
  return options.path == XmlPath::document ? ReadDocument(text, options.flags, existing) : ReadEvents(text, existing);
}

void ReadNew(std::string_view text, XmlOptions options, REFIID interfaceId, void** object) {
  // The reference that Read returns goes at the end of this condition, and the caller keeps the
  // one from QueryInterface.
  if (FAILED(Read(text, options, nullptr)->QueryInterface(interfaceId, object))) {
    throw DescribedError(E_NOINTERFACE,
                         "The root element's class does not have the interface " + ToUtf8(GuidText(interfaceId)) + ".");
  }
}

std::string_view GivenText(const char* utf8, std::size_t size) {
  // A null pointer is accepted with a size of 0, as empty text.
  if (size > 0) Require(utf8);
  return {utf8, size};
}

// Gives a failure of the file a result code, and a description that names the file.
template <class Body>
auto WithFile(const char* path, Body body) {
  constexpr HRESULT fileNotFound = 0x80070002_hr;
  try {
    return body();
  } catch (const std::system_error& failure) {
    const int error = failure.code().value();
    // Lack of memory says nothing about the file, so it goes on without the file's name.
    if (error == ENOMEM) throw std::bad_alloc();
    const HRESULT code = error == ENOENT ? fileNotFound : error == EACCES ? E_ACCESSDENIED : E_FAIL;
    throw WithPlace(DescribedError(code, failure.code().message() + "."), "file " + Quoted(path));
  }
}

// An entry point with an out-parameter, which is null after a failure.
template <class Pointer, class Body>
HRESULT Giving(Pointer* out, Body body) {
  return EntryPoint([&] {
    // The pointer is cleared before the body runs, so a body that fails before setting it leaves
    // null. Bodies should therefore set it as their last step.
    Require(out);
    *out = nullptr;
    body();
  });
}

}  // namespace

HRESULT WriteObjectXml(IUnknown* object, XmlOptions options, XmlTextSink sink, void* state) {
  return EntryPoint([&] {
    Require(object, sink);
    Write(object, options, sink, state);
  });
}

HRESULT WriteObjectXmlFile(IUnknown* object, XmlOptions options, const char* path) {
  return EntryPoint([&] {
    Require(path);
    std::string text;
    // The text is complete before the file is touched, so an object that cannot be saved leaves
    // the file as it was.
    Check(SaveXml(object, text, options));
    WithFile(path, [&] { ReplaceFile(path, text); });
  });
}

HRESULT ReadObjectXml(const char* utf8, std::size_t size, XmlOptions options, REFIID interfaceId, void** object) {
  return Giving(object, [&] { ReadNew(GivenText(utf8, size), options, interfaceId, object); });
}

HRESULT ReadObjectXmlFile(const char* path, XmlOptions options, REFIID interfaceId, void** object) {
  return Giving(object, [&] {
    Require(path);
    // WithFile encloses the reading alone, so that a failure in the XML is not reported as one of
    // the file. The text lasts until ReadNew returns.
    ReadNew(WithFile(path, [&] { return File(path, O_RDONLY).ReadAll(); }), options, interfaceId, object);
  });
}

HRESULT ReadObjectXmlInto(const char* utf8, std::size_t size, XmlOptions options, IUnknown* existing) {
  return EntryPoint([&] {
    Require(existing);
    Read(GivenText(utf8, size), options, existing);
  });
}

HRESULT CreateXmlPersistContext(DWORD flags, IXmlPersistContext** context) {
  // Detach passes the reference to the caller, who has to release it.
  return Giving(context, [&] { *context = MakeObject<HostContext>(flags).Detach(); });
}

HRESULT CreateXmlObjectFactory(IXmlObjectFactory** factory) {
  // The same class serves as factory and as context; here it gets no flags.
  return Giving(factory, [&] { *factory = MakeObject<HostContext>(0).Detach(); });
}

HRESULT ReadTreeXml(const char* utf8, std::size_t size, IXMLDOMDocument** document) {
  return Giving(document, [&] { *document = ReadTree(GivenText(utf8, size)).Detach(); });
}

HRESULT WriteTreeXml(IXMLDOMNode* node, XmlTextSink sink, void* state) {
  return EntryPoint([&] {
    Require(node, sink);
    // The sink gets pieces as the buffer fills, so it may already hold part of the text when a
    // later node fails.
    WriteTree(*node, sink, state);
  });
}

}  // namespace tavrin
