/*
 * Maintains a tree of owned components. Each one registers with its owner and takes over its
 * application pointer; on destruction it deletes its children, notifies the back end, then leaves
 * the owner's list.
 */
#include "platform/forms/component.h"

#include <algorithm>

#include "platform/forms/application.h"

namespace korv::forms {

Component::Component(Component* owner) : owner_(owner), app_(owner ? owner->app_ : nullptr) {
  if (owner_) owner_->components_.push_back(this);
}

Component::Component(forms::Application* self) : app_(self) {}

Component::~Component() {
  DestroyComponents();
  NotifyDestroying();
  if (owner_) {
    auto& siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

// Searches depth first, testing each child before its descendants; the component itself is not
// tested.
Component* Component::FindComponent(const std::string& name) const {
  for (Component* child : components_) {
    if (child->Name == name) return child;
    if (Component* found = child->FindComponent(name)) return found;
  }
  return nullptr;
}

// Deletes the newest child first.
void Component::DestroyComponents() {
  // Each child removes itself from components_ as it goes.
  while (!components_.empty()) delete components_.back();
}

void Component::NotifyDestroying() {
  if (destroyingNotified_) return;
  destroyingNotified_ = true;
  // The application itself is not reported.
  if (app_ && app_ != this) app_->Back().Destroying(*this);
}

}  // namespace korv::forms
