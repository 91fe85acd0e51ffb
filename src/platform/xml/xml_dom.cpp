#include "tavrin/platform/xml_dom.h"

#include "platform/xml/node_store.h"
#include "tavrin/platform/implements.h"

namespace tavrin {
namespace {

class Document;
struct Branch;

// A node's place in its tree.
struct Node {
  // QueryInterface answers this with the Node itself, and adds no reference.
  static constexpr IID iid = "{6B0F3A52-91C7-4E0D-B5A8-2D74C1E9F836}"_guid;

  Node(Document& owner, DOMNodeType nodeType) : document(owner), type(nodeType) {}

  Document& document;
  Branch* parent = nullptr;
  Node* next = nullptr;
  DOMNodeType type;
  LONG childCount = 0;
};

// An element or the document.
struct Branch : Node {
  using Node::Node;

  Node* first = nullptr;
  Node* last = nullptr;
};

// Null for a node of another implementation.
Node* NodeOf(IXMLDOMNode* object) {
  void* node = nullptr;
  if (object) object->QueryInterface(Node::iid, &node);
  return static_cast<Node*>(node);
}

Node* FirstChild(Node& node) { return node.childCount > 0 ? static_cast<Branch&>(node).first : nullptr; }

bool Holds(const Node& outer, const Node* inner) {
  if (outer.childCount == 0) return &outer == inner;
  while (inner && inner != &outer) inner = inner->parent;
  return inner != nullptr;
}

HRESULT HandOut(Node* node, IXMLDOMNode** out);
HRESULT Append(Node& parent, Node* child);

// The slots of IXMLDOMNode, for each kind of node.
template <class Interface, class Place>
class NodeObject : public WithoutLateBinding<Interface>, public Place {
 public:
  using Place::Place;

  HRESULT QueryInterface(REFIID interfaceId, void** object) final {
    if (!object) return E_POINTER;
    if (interfaceId == Node::iid) {
      *object = static_cast<Node*>(this);
      return S_OK;
    }
    *object = Answers(interfaceId) ? static_cast<Interface*>(this) : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() final;
  ULONG Release() final;

  HRESULT get_nodeType(DOMNodeType* nodeType) final {
    if (!nodeType) return E_POINTER;
    *nodeType = this->type;
    return S_OK;
  }
  HRESULT get_childNodes(IXMLDOMNodeList** children) final;
  HRESULT get_firstChild(IXMLDOMNode** child) final { return HandOut(FirstChild(*this), child); }
  HRESULT get_nextSibling(IXMLDOMNode** sibling) final { return HandOut(this->next, sibling); }
  HRESULT get_ownerDocument(IXMLDOMDocument** owner) final;

  HRESULT appendChild(IXMLDOMNode* child, IXMLDOMNode** appended) final {
    const HRESULT hr = Append(*this, NodeOf(child));
    if (appended) *appended = SUCCEEDED(hr) ? CComPtr<IXMLDOMNode>(child).Detach() : nullptr;
    return hr;
  }

 private:
  static bool Answers(REFIID id) {
    return id == Interface::iid || id == IXMLDOMNode::iid || id == IUnknown::iid || id == IDispatch::iid ||
           (std::derived_from<Interface, IXMLDOMCharacterData> && id == IXMLDOMCharacterData::iid);
  }
};

template <class Interface, DOMNodeType nodeType>
class CharacterData final : public NodeObject<Interface, Node> {
 public:
  CharacterData(Document& owner, LPCOLESTR data) : NodeObject<Interface, Node>(owner, nodeType), data_(data) {}

  std::u16string_view view() const { return BstrView(data_); }
  HRESULT get_data(BSTR* data) override { return CopyBstr(data_, data); }

 private:
  LPCOLESTR data_;
};
using Text = CharacterData<IXMLDOMText, NODE_TEXT>;
using Comment = CharacterData<IXMLDOMComment, NODE_COMMENT>;

class Element final : public NodeObject<IXMLDOMElement, Branch> {
 public:
  Element(Document& owner, LPCOLESTR name) : NodeObject(owner, NODE_ELEMENT), name_(name) {}

  HRESULT get_tagName(BSTR* name) override { return CopyBstr(name_, name); }

  HRESULT getAttribute(BSTR name, VARIANT* value) override {
    if (!value) return E_POINTER;
    *value = VARIANT{};
    const Attribute* attribute = *LinkTo(BstrView(name));
    if (!attribute) {
      value->vt = VT_NULL;
      return S_FALSE;
    }
    const HRESULT hr = CopyBstr(attribute->value, &value->bstrVal);
    if (SUCCEEDED(hr)) value->vt = VT_BSTR;
    return hr;
  }

  HRESULT setAttribute(BSTR name, VARIANT value) override;

  void ShowStart(XmlTreeVisitor& visitor) const {
    visitor.StartElement(BstrView(name_));
    for (const Attribute* attribute = attributes_; attribute; attribute = attribute->next) {
      visitor.Attribute(BstrView(attribute->name), BstrView(attribute->value));
    }
  }
  void ShowEnd(XmlTreeVisitor& visitor) const { visitor.EndElement(BstrView(name_)); }

 private:
  struct Attribute {
    LPCOLESTR name;
    LPCOLESTR value;
    Attribute* next;
  };

  // The link that holds the attribute, or else the null one at the end of the list.
  Attribute** LinkTo(std::u16string_view name) {
    Attribute** link = &attributes_;
    while (*link && BstrView((*link)->name) != name) link = &(*link)->next;
    return link;
  }

  LPCOLESTR name_;
  Attribute* attributes_ = nullptr;
};

class Document final : public NodeObject<IXMLDOMDocument, Branch> {
 public:
  Document() : NodeObject(*this, NODE_DOCUMENT) {}

  NodeStore& store() { return store_; }
  ULONG Hold() { return ++references_; }
  ULONG LetGo() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  Element* Root() {
    Node* child = first;
    while (child && child->type != NODE_ELEMENT) child = child->next;
    return static_cast<Element*>(child);
  }

  HRESULT get_documentElement(IXMLDOMElement** root) override {
    const HRESULT hr = CComPtr<IXMLDOMElement>(Root()).CopyTo(root);
    return hr == S_OK && !*root ? S_FALSE : hr;
  }

  HRESULT createElement(BSTR name, IXMLDOMElement** element) override {
    return Create<Element>(element, [&] { return store_.KeepName(BstrView(name)); });
  }
  HRESULT createTextNode(BSTR data, IXMLDOMText** text) override {
    return Create<Text>(text, [&] { return KeepData(data); });
  }
  HRESULT createComment(BSTR data, IXMLDOMComment** comment) override {
    return Create<Comment>(comment, [&] { return KeepData(data); });
  }

 private:
  LPCOLESTR KeepData(BSTR data) { return data ? store_.KeepText(BstrView(data)) : nullptr; }

  template <class Object, class Interface, class KeepText>
  HRESULT Create(Interface** out, KeepText keepText) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guard([&] {
      *out = store_.Make<Object>(*this, keepText());
      Hold();
    });
  }

  NodeStore store_;
  ULONG references_ = 1;
};

// Keeps the tree alive through its document, which holds the count of every node.
class ChildList final : public Implements<WithoutLateBinding<IXMLDOMNodeList>> {
 public:
  explicit ChildList(Node& parent);
  ~ChildList() override;

  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    return Implements::QueryInterface(interfaceId == IDispatch::iid ? iid : interfaceId, object);
  }

  HRESULT get_item(LONG index, IXMLDOMNode** item) override {
    if (index < 0 || index >= parent_.childCount) return HandOut(nullptr, item);
    if (!cursor_ || index < cursorIndex_) {
      cursor_ = FirstChild(parent_);
      cursorIndex_ = 0;
    }
    for (; cursorIndex_ < index; ++cursorIndex_) cursor_ = cursor_->next;
    return HandOut(cursor_, item);
  }

  HRESULT get_length(LONG* length) override {
    if (!length) return E_POINTER;
    *length = parent_.childCount;
    return S_OK;
  }

 private:
  Node& parent_;
  Node* cursor_ = nullptr;
  LONG cursorIndex_ = 0;
};

ChildList::ChildList(Node& parent) : parent_(parent) { parent.document.Hold(); }
ChildList::~ChildList() { parent_.document.LetGo(); }

template <class Interface, class Place>
ULONG NodeObject<Interface, Place>::AddRef() {
  return this->document.Hold();
}

template <class Interface, class Place>
ULONG NodeObject<Interface, Place>::Release() {
  return this->document.LetGo();
}

template <class Interface, class Place>
HRESULT NodeObject<Interface, Place>::get_childNodes(IXMLDOMNodeList** children) {
  if (!children) return E_POINTER;
  *children = nullptr;
  return Guard([&] { *children = MakeObject<ChildList>(*this).Detach(); });
}

template <class Interface, class Place>
HRESULT NodeObject<Interface, Place>::get_ownerDocument(IXMLDOMDocument** owner) {
  if (!owner) return E_POINTER;
  *owner = this->type == NODE_DOCUMENT ? nullptr : CComPtr<Document>(&this->document).Detach();
  return *owner ? S_OK : S_FALSE;
}

HRESULT Element::setAttribute(BSTR name, VARIANT value) {
  return Guard([&] {
    CComVariant converted;
    if (value.vt != VT_BSTR) Check(VariantChangeType(&converted, &value, 0, VT_BSTR));
    NodeStore& store = document.store();
    LPCOLESTR text = store.KeepText(BstrView(value.vt == VT_BSTR ? value.bstrVal : converted.bstrVal));
    Attribute*& attribute = *LinkTo(BstrView(name));
    if (attribute) {
      attribute->value = text;
    } else {
      attribute = store.Make<Attribute>(Attribute{store.KeepName(BstrView(name)), text, nullptr});
    }
  });
}

IXMLDOMNode* InterfaceOf(Node& node) {
  if (node.type == NODE_ELEMENT) return &static_cast<Element&>(node);
  if (node.type == NODE_TEXT) return &static_cast<Text&>(node);
  return &static_cast<Comment&>(node);  // The document is nobody's child or sibling.
}

HRESULT HandOut(Node* node, IXMLDOMNode** out) {
  if (!out) return E_POINTER;
  *out = node ? InterfaceOf(*node) : nullptr;
  if (!node) return S_FALSE;
  node->document.Hold();
  return S_OK;
}

bool MayHold(Node& parent, const Node& child) {
  if (parent.type == NODE_ELEMENT) return child.type != NODE_DOCUMENT;
  return parent.type == NODE_DOCUMENT &&
         (child.type == NODE_COMMENT || (child.type == NODE_ELEMENT && !parent.document.Root()));
}

HRESULT Append(Node& parent, Node* child) {
  if (!child || &child->document != &parent.document || child->parent) return E_INVALIDARG;
  if (!MayHold(parent, *child) || Holds(*child, &parent)) return E_INVALIDARG;
  auto& branch = static_cast<Branch&>(parent);
  (branch.last ? branch.last->next : branch.first) = child;
  branch.last = child;
  ++branch.childCount;
  child->parent = &branch;
  return S_OK;
}

void Walk(Node& top, XmlTreeVisitor& visitor) {
  for (Node* node = &top;; node = node->next) {
    for (;; node = FirstChild(*node)) {
      if (node->type == NODE_ELEMENT) static_cast<Element*>(node)->ShowStart(visitor);
      if (node->type == NODE_TEXT) visitor.Text(static_cast<Text*>(node)->view());
      if (node->childCount == 0) break;
    }
    for (;; node = node->parent) {
      if (node->type == NODE_ELEMENT) static_cast<Element*>(node)->ShowEnd(visitor);
      if (node == &top) return;
      if (node->next) break;
    }
  }
}

}  // namespace
}  // namespace tavrin

HRESULT CreateXmlDocument(IXMLDOMDocument** document) {
  if (!document) return E_POINTER;
  *document = nullptr;
  return tavrin::Guard([&] { *document = new tavrin::Document; });
}

HRESULT WalkXmlTree(IXMLDOMNode* node, tavrin::XmlTreeVisitor* visitor) {
  tavrin::Node* top = tavrin::NodeOf(node);
  if (!top || !visitor) return E_INVALIDARG;
  return tavrin::Guard([&] { tavrin::Walk(*top, *visitor); });
}
