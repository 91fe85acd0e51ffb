// What every model class has in common, compiled once and driven by the class's ClassInfo: lifetime, identity, copy,
// comparison and the secondary interfaces. A class answers those of them that its interface map lists.
#pragma once

#include <atomic>

#include "framework/persistence/events.h"
#include "framework/server/class_object.h"
#include "tavrin/framework/object.h"
#include "tavrin/framework/persist_xml.h"
#include "tavrin/framework/xml_events.h"

struct IXMLDOMElement;

namespace tavrin {

class ModelObject : public IKVXObject,
                    public IKVSAXEventHandler,
                    public IKVXmlSerialize,
                    public ISPersistXml,
                    public ISPersistXmlContentReference,
                    public ISupportErrorInfo {
 public:
  ModelObject(const ModelObject&) = delete;
  ModelObject& operator=(const ModelObject&) = delete;

  // A new object's own IUnknown: with an outer object, the one that does not delegate. Throws.
  static CComPtr<IUnknown> Create(ClassObject& modelClass, IUnknown* outer);

  virtual IDispatch* MainInterface() = 0;

  HRESULT QueryInterface(REFIID interfaceId, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // IKVXObject
  HRESULT Clone(VARIANT_BOOL deepClone, IKVXObject** clone) override;
  HRESULT CopyTo(IKVXObject* other, VARIANT_BOOL deepCopy) override;
  HRESULT Equals(IKVXObject* other, VARIANT_BOOL* equal) override;

  // IKVSAXEventHandler
  HRESULT GetElementValueType(LPCOLESTR name, void* hint, SAXValueType* type) override;
  HRESULT OnEndElement(LPCOLESTR name) override;
  HRESULT OnObjectValue(LPCOLESTR name, IUnknown* value) override;
  HRESULT OnStringValue(LPCOLESTR name, BSTR value) override;
  HRESULT OnIntegerValue(LPCOLESTR name, LONG value) override;
  HRESULT OnUnsignedValue(LPCOLESTR name, ULONG value) override;
  HRESULT OnDoubleValue(LPCOLESTR name, double value) override;
  HRESULT OnVariantValue(LPCOLESTR name, VARIANT value) override;
  HRESULT OnBoolValue(LPCOLESTR name, VARIANT_BOOL value) override;

  // IKVXmlSerialize
  HRESULT GetElementName(BSTR* name) override;
  HRESULT GetVersion(BSTR* version) override;
  HRESULT AddElementAttributes(IKVSAXAttributeSink* sink) override;
  HRESULT Serialize(IKVSAXWriter* writer, IUnknown* context) override;

  // ISPersistXml
  HRESULT GetInterfaceIIDs(ULONG* count, IID** interfaceIds) override;
  HRESULT GetProgID(BSTR* progId) override;
  HRESULT Save(IXMLDOMNode* element, LONG flag, IUnknown* context) override;
  HRESULT Load(IXMLDOMNode* element, IUnknown* context) override;
  HRESULT GetPersistFlags(LONG* flags) override;

  // ISPersistXmlContentReference
  HRESULT IsEqualContent(IUnknown* other, VARIANT_BOOL* equal) override;
  HRESULT CloneContent(IUnknown** clone) override;

  // ISupportErrorInfo
  HRESULT InterfaceSupportsErrorInfo(REFIID interfaceId) override;

 protected:
  ModelObject();
  virtual ~ModelObject();

  // For a class that holds something from the start. It may throw, which fails the creation.
  virtual void FinalConstruct() {}

  // Walks the member table. It throws its failures.
  virtual void SaveOrLoadXml(IXMLDOMElement& element, bool loading, IUnknown* context);

  IUnknown* GetControllingUnknown();
  ClassObject& Class() const { return *class_; }

  // The four members of the main interface. The other object is given as the class's cloneable interface.
  HRESULT CloneAs(REFIID interfaceId, VARIANT_BOOL deep, void** clone);
  HRESULT CopyOnto(IUnknown* other, VARIANT_BOOL deep);
  HRESULT CompareTo(IUnknown* other, VARIANT_BOOL* equal);

  // IDispatch, over the type library.
  HRESULT DispatchTypeInfo(UINT index, ITypeInfo** info);
  HRESULT DispatchNames(const LPCOLESTR* names, UINT count, DISPID* ids);
  HRESULT Dispatch(DISPID member, WORD flags, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                   UINT* badArgument);

 private:
  class InnerUnknown;

  virtual ObjectData& Data() = 0;
  // Asks the other object, given as the class's cloneable interface, whether it equals this one.
  virtual HRESULT AskEquals(IUnknown* other, VARIANT_BOOL* equal) = 0;

  const ClassInfo& Info() const { return class_->info(); }
  IUnknown* Identity() { return Info().interfaces.front().find(*this); }
  HRESULT InternalQueryInterface(REFIID interfaceId, void** object);
  void Destroy();

  bool IsSameObject(IUnknown* other);
  CComPtr<IUnknown> AsCloneable(IUnknown* other) const;
  CComPtr<IUnknown> PeerOf(IUnknown& other) const;
  // These two take the other object as the class's cloneable interface, and give what their last step gave.
  HRESULT CopyMembers(IUnknown& other, VARIANT_BOOL deep);
  Comparison CompareMembers(IUnknown& other);
  HRESULT SetValue(LPCOLESTR name, const _sax_util::EventValue& value);

  std::atomic<ULONG> references_ = 1;
  ClassObject* class_ = nullptr;
  IUnknown* outer_ = nullptr;  // Not counted: the outer object owns this one.
  CComPtr<IUnknown> marshaler_;
  ModelObject* nextToDestroy_ = nullptr;
};

}  // namespace tavrin
