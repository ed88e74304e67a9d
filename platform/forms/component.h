// The roots of the class tree: Object (the type of every handler's Sender),
// Peer (what a back end attaches to a neutral object) and Component (a named
// object with an owner that frees it).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace korv::forms {

class Application;
class ComponentVisitor;

// The Sender of every handler.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
};

// What a back end attaches to a neutral component: the Qt back end keeps its
// widget there. The neutral layer only stores and frees it; a peer is freed
// while its component is being destroyed, so its destructor must not read the
// component.
class Peer {
 public:
  virtual ~Peer() = default;
};

// A component belongs to its owner, which frees it; the owner of a form is the
// application, the owner of a control its parent control. Components are heap
// objects made with `new X(owner)`; deleting one removes it from its owner.
class Component : public Object {
 public:
  explicit Component(Component* owner);
  ~Component() override;

  std::string Name;  // the name the program gives it ("StgDados"); free text
  int Tag = 0;

  // The components this one owns, in creation order.
  const std::vector<Component*>& Components() const { return components_; }
  // The owned component of that name, searched depth first; nullptr if none.
  Component* FindComponent(const std::string& name) const;

  // The application the component belongs to (through its owners); nullptr
  // for a component made without one, which then talks to no back end.
  forms::Application* App() const { return app_; }

  void SetPeer(std::unique_ptr<forms::Peer> peer) { peer_ = std::move(peer); }

  // Double dispatch on the kind of component, for back ends.
  virtual void Accept(ComponentVisitor& visitor) = 0;

 protected:
  // Frees every owned component, last made first. Classes whose destructor
  // must run before their parts go (Control, Form) call it first.
  void DestroyComponents();
  // Tells the back end that the component is going, once.
  void NotifyDestroying();

 private:
  friend class Application;
  explicit Component(forms::Application* self);  // the application itself

  Component* owner_ = nullptr;
  forms::Application* app_ = nullptr;
  std::vector<Component*> components_;
  std::unique_ptr<forms::Peer> peer_;
  bool destroyingNotified_ = false;
};

}  // namespace korv::forms
